// Times the proof search on a generated tree against two others, one thread
// each, in interleaved rounds after a warm-up: the floor (a plain reader of
// the same accepted files in the same walk order into one reused buffer, with
// no analysis at all) and ripgrep with the same extensions, skipped folders
// and size limit. Prints both ratios (the median of the rounds' ratios), the
// throughput, and the search's peak memory against the largest file it reads.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "arvore.hpp"
#include "contas/provas/busca.hpp"
#include "contas/provas/percurso.hpp"
#include "contas/provas/sistema.hpp"
#include "contas/provas/termos.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int RODADAS = 7;
constexpr double META_PISO = 1.2;
constexpr double META_RG = 1.0;
constexpr double META_MEMORIA = 3.0;

double segundos_desde(Relogio::time_point t0) {
    return std::chrono::duration<double>(Relogio::now() - t0).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Contagem {
    contas::ResultadoBusca ultimo;
    std::set<std::string> arquivos;  // with at least one finding
};

double rodar_nossa(const fs::path& raiz, const std::vector<std::string>& termos, Contagem* c) {
    const std::vector<fs::path> pastas = {raiz};
    std::atomic<bool> cancelada{false};
    const auto t0 = Relogio::now();
    auto r = contas::procurar_provas(pastas, termos, contas::IDIOMA_PADRAO, cancelada,
                                     [](contas::ProgressoBusca) {});
    const double t = segundos_desde(t0);
    if (c && r) {
        for (const auto& a : r->achados) c->arquivos.insert(a.caminho);
        r->achados.clear();
        c->ultimo = std::move(*r);
    }
    return t;
}

// The floor: the same walk and the same accepted files, each read whole into
// one buffer that is kept from file to file (and from round to round, so that
// no round pays for fresh memory); nothing is looked at.
double rodar_piso(const fs::path& raiz, std::vector<char>& buffer, std::uint64_t* bytes) {
    const contas::SistemaBusca& sistema = contas::sistema_busca_real();
    std::uint64_t total = 0;
    const auto t0 = Relogio::now();
    contas::Percurso percurso(sistema, raiz.string());
    while (auto e = percurso.proxima()) {
        if (e->tipo != contas::EntradaPercurso::Tipo::arquivo) continue;
        if (!contas::forma_do_arquivo(e->nome())) continue;
        const int fd = ::open(e->caminho.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        std::size_t lido = 0;
        for (;;) {
            if (lido == buffer.size()) buffer.resize(buffer.size() * 2);
            const ssize_t n = ::read(fd, buffer.data() + lido, buffer.size() - lido);
            if (n <= 0) break;
            lido += static_cast<std::size_t>(n);
            if (lido > contas::TAMANHO_MAXIMO) break;
        }
        ::close(fd);
        total += lido;
    }
    const double t = segundos_desde(t0);
    if (bytes) *bytes = total;
    return t;
}

std::vector<std::string> argumentos_rg(const fs::path& raiz,
                                       const std::vector<std::string>& termos) {
    std::vector<std::string> args = {
        "rg", "-j1", "-F", "-i", "-l", "-a", "--no-ignore", "--hidden", "--max-filesize", "512M"};
    for (const auto& [ext, forma] : contas::EXTENSOES_LIDAS) {
        (void)forma;
        args.push_back("--iglob");
        args.push_back("*." + std::string(ext));
    }
    for (std::string_view pasta : contas::PASTAS_IGNORADAS) {
        args.push_back("--iglob");
        args.push_back("!" + std::string(pasta) + "/");
    }
    for (const auto& t : termos) {
        args.push_back("-e");
        args.push_back(t);
    }
    args.push_back(raiz.string());
    return args;
}

double rodar_rg(std::vector<std::string> args, const fs::path& saida) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid;
    const auto t0 = Relogio::now();
    if (posix_spawnp(&pid, "rg", &acoes, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "não consegui executar rg\n");
        std::exit(1);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    const double t = segundos_desde(t0);
    posix_spawn_file_actions_destroy(&acoes);
    return t;
}

// One search in a child process, so that its peak memory is the search's own
// and not the generator's.
long pico_da_busca_kib(const fs::path& raiz, const std::vector<std::string>& termos) {
    const pid_t filho = ::fork();
    if (filho == 0) {
        rodar_nossa(raiz, termos, nullptr);
        ::_exit(0);
    }
    int estado = 0;
    rusage uso{};
    ::wait4(filho, &estado, 0, &uso);
    return uso.ru_maxrss;
}

const char* veredito(bool ok) {
    return ok ? "ok" : "ACIMA DA META";
}

}  // namespace

int main(int argc, char** argv) {
    const bool manter = argc > 1 && std::strcmp(argv[1], "--manter") == 0;
    const fs::path base =
        fs::temp_directory_path() / ("tavrel-bench-" + std::to_string(::getpid()));
    const fs::path raiz = base / "arvore";
    std::printf("gerando a árvore em %s ...\n", raiz.c_str());
    const auto t0 = Relogio::now();
    const bench::Arvore arvore = bench::gerar_arvore(raiz);
    std::printf(
        "  %llu arquivos, %llu lidos pela busca (%.0f MiB), o maior com %.0f MiB, em %.1f s\n",
        static_cast<unsigned long long>(arvore.arquivos),
        static_cast<unsigned long long>(arvore.aceitos), arvore.bytes_aceitos / 1048576.0,
        arvore.maior_aceito / 1048576.0, segundos_desde(t0));

    const std::vector<std::string> termos = contas::preparar_termos(arvore.termos);
    const auto args_rg = argumentos_rg(raiz, termos);
    const fs::path saida_rg = base / "rg.txt";
    // Before the floor's buffer exists, which a child would otherwise count as its own.
    const long pico_kib = pico_da_busca_kib(raiz, arvore.termos);
    std::printf("medindo (%d rodadas intercaladas após um aquecimento)...\n", RODADAS);
    Contagem contagem;
    std::uint64_t bytes_piso = 0;
    std::vector<char> buffer_piso(1 << 20);
    std::vector<double> nossa, piso, rg, sobre_piso, sobre_rg;
    for (int i = 0; i <= RODADAS; ++i) {
        const double n = rodar_nossa(raiz, arvore.termos, i == RODADAS ? &contagem : nullptr);
        const double p = rodar_piso(raiz, buffer_piso, &bytes_piso);
        const double r = rodar_rg(args_rg, saida_rg);
        if (i == 0) continue;  // warm-up
        nossa.push_back(n);
        piso.push_back(p);
        rg.push_back(r);
        sobre_piso.push_back(n / p);
        sobre_rg.push_back(n / r);
    }

    const double t_nossa = mediana(nossa);
    const double r_piso = mediana(sobre_piso);
    const double r_rg = mediana(sobre_rg);
    const double pico = pico_kib / 1024.0;
    const double teto = META_MEMORIA * arvore.maior_aceito / 1048576.0;
    std::printf("\nprocurar_provas: %.3f s (mediana), %.0f MiB/s, %.0f arquivos/s\n", t_nossa,
                arvore.bytes_aceitos / 1048576.0 / t_nossa, arvore.aceitos / t_nossa);
    std::printf("piso (só ler):   %.3f s (mediana), %.0f MiB lidos\n", mediana(piso),
                bytes_piso / 1048576.0);
    std::printf("ripgrep -j1:     %.3f s (mediana)\n", mediana(rg));
    std::printf("nossa / piso:    %.2f (mediana das rodadas; meta: até %.1f) %s\n", r_piso,
                META_PISO, veredito(r_piso <= META_PISO));
    std::printf("nossa / rg -j1:  %.2f (mediana das rodadas; meta: abaixo de %.1f) %s\n", r_rg,
                META_RG, veredito(r_rg < META_RG));
    std::printf("pico de memória: %.0f MiB (meta: abaixo de %.0f MiB, 3x o maior arquivo) %s\n",
                pico, teto, veredito(pico < teto));
    std::printf("contadores:      vistos %llu, lidos %llu, grandes %llu, sem permissão %llu%s\n",
                static_cast<unsigned long long>(contagem.ultimo.arquivos_vistos),
                static_cast<unsigned long long>(contagem.ultimo.arquivos_lidos),
                static_cast<unsigned long long>(contagem.ultimo.grandes_demais),
                static_cast<unsigned long long>(contagem.ultimo.ilegiveis),
                contagem.ultimo.cortado ? ", cortado" : "");
    std::set<std::string> arquivos_rg;
    {
        std::ifstream f(saida_rg);
        for (std::string linha; std::getline(f, linha);) arquivos_rg.insert(linha);
    }
    std::size_t so_rg = 0, so_nossa = 0;
    for (const auto& a : arquivos_rg) so_rg += !contagem.arquivos.count(a);
    for (const auto& a : contagem.arquivos) so_nossa += !arquivos_rg.count(a);
    std::printf("arquivos com achados: nós %zu, ripgrep %zu (só ripgrep %zu, só nós %zu)\n",
                contagem.arquivos.size(), arquivos_rg.size(), so_rg, so_nossa);

    if (manter) {
        std::printf("árvore mantida em %s\n", raiz.c_str());
    } else {
        std::error_code e;
        fs::remove_all(base, e);
    }
    return 0;
}

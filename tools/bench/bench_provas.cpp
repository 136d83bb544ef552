// Times the proof search against ripgrep on the same generated tree: same
// extensions, same skipped folders, same size limit, one thread each, after a
// warm-up, median of several runs. Prints the ratio, the throughput and the
// search's peak memory against the largest file it reads.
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
#include "contas/provas_busca.hpp"
#include "contas/provas_percurso.hpp"
#include "contas/provas_termos.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

constexpr int RODADAS = 5;
constexpr double META_RAZAO = 2.0;
constexpr double META_MEMORIA = 3.0;

double segundos_desde(Relogio::time_point t0) {
    return std::chrono::duration<double>(Relogio::now() - t0).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Nossa {
    std::vector<double> tempos;
    std::set<std::string> arquivos;  // with at least one finding
    contas::ResultadoBusca ultimo;
    long pico_kib = 0;
};

// Runs the searches in a child process, so that its peak memory is the
// search's own and not the generator's.
Nossa medir_nossa(const fs::path& raiz, const std::vector<std::string>& termos) {
    int cano[2];
    if (::pipe(cano) != 0) std::perror("pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(cano[0]);
        const std::vector<fs::path> pastas = {raiz};
        std::atomic<bool> cancelada{false};
        std::string saida;
        for (int i = 0; i <= RODADAS; ++i) {
            const auto t0 = Relogio::now();
            auto r =
                contas::procurar_provas(pastas, termos, cancelada, [](contas::ProgressoBusca) {});
            const double t = segundos_desde(t0);
            if (i == 0) continue;  // warm-up
            saida += "t " + std::to_string(t) + "\n";
            if (i == RODADAS && r) {
                saida += "c " + std::to_string(r->arquivos_vistos) + " " +
                         std::to_string(r->arquivos_lidos) + " " +
                         std::to_string(r->grandes_demais) + " " +
                         std::to_string(r->sem_permissao) + " " + std::to_string(r->cortado) + " " +
                         std::to_string(r->achados.size()) + "\n";
                for (const auto& a : r->achados) saida += "a " + a.caminho + "\n";
            }
        }
        (void)!::write(cano[1], saida.data(), saida.size());
        ::_exit(0);
    }
    ::close(cano[1]);
    std::string lido;
    char buf[65536];
    for (ssize_t n; (n = ::read(cano[0], buf, sizeof buf)) > 0;)
        lido.append(buf, static_cast<std::size_t>(n));
    ::close(cano[0]);
    int estado = 0;
    rusage uso{};
    ::wait4(filho, &estado, 0, &uso);

    Nossa n;
    n.pico_kib = uso.ru_maxrss;
    std::size_t pos = 0;
    while (pos < lido.size()) {
        const std::size_t fim = lido.find('\n', pos);
        const std::string linha = lido.substr(pos, fim - pos);
        pos = fim + 1;
        if (linha.starts_with("t ")) n.tempos.push_back(std::stod(linha.substr(2)));
        if (linha.starts_with("a ")) n.arquivos.insert(linha.substr(2));
        if (linha.starts_with("c ")) {
            unsigned long long v[6] = {};
            std::sscanf(linha.c_str() + 2, "%llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2],
                        &v[3], &v[4], &v[5]);
            n.ultimo.arquivos_vistos = v[0];
            n.ultimo.arquivos_lidos = v[1];
            n.ultimo.grandes_demais = v[2];
            n.ultimo.sem_permissao = v[3];
            n.ultimo.cortado = v[4] != 0;
        }
    }
    return n;
}

struct Rg {
    std::vector<double> tempos;
    std::set<std::string> arquivos;
};

Rg medir_rg(const fs::path& raiz, const std::vector<std::string>& termos, const fs::path& saida) {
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
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Rg r;
    for (int i = 0; i <= RODADAS; ++i) {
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
        if (i > 0) r.tempos.push_back(t);
    }
    std::ifstream f(saida);
    for (std::string linha; std::getline(f, linha);) r.arquivos.insert(linha);
    return r;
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
    std::printf("medindo (%d rodadas após um aquecimento)...\n", RODADAS);
    const Nossa nossa = medir_nossa(raiz, arvore.termos);
    const Rg rg = medir_rg(raiz, termos, base / "rg.txt");

    const double t_nossa = mediana(nossa.tempos);
    const double t_rg = mediana(rg.tempos);
    const double razao = t_nossa / t_rg;
    const double pico = nossa.pico_kib / 1024.0;
    const double teto = META_MEMORIA * arvore.maior_aceito / 1048576.0;
    std::printf("\nprocurar_provas: %.3f s (mediana), %.0f MiB/s, %.0f arquivos/s\n", t_nossa,
                arvore.bytes_aceitos / 1048576.0 / t_nossa, arvore.aceitos / t_nossa);
    std::printf("ripgrep -j1:     %.3f s (mediana)\n", t_rg);
    std::printf("razão:           %.2f (meta: até %.1f) %s\n", razao, META_RAZAO,
                razao <= META_RAZAO ? "ok" : "ACIMA DA META");
    std::printf("pico de memória: %.0f MiB (meta: abaixo de %.0f MiB, 3x o maior arquivo) %s\n",
                pico, teto, pico < teto ? "ok" : "ACIMA DA META");
    std::printf("contadores:      vistos %llu, lidos %llu, grandes %llu, sem permissão %llu%s\n",
                static_cast<unsigned long long>(nossa.ultimo.arquivos_vistos),
                static_cast<unsigned long long>(nossa.ultimo.arquivos_lidos),
                static_cast<unsigned long long>(nossa.ultimo.grandes_demais),
                static_cast<unsigned long long>(nossa.ultimo.sem_permissao),
                nossa.ultimo.cortado ? ", cortado" : "");
    std::size_t so_rg = 0, so_nossa = 0;
    for (const auto& a : rg.arquivos) so_rg += !nossa.arquivos.count(a);
    for (const auto& a : nossa.arquivos) so_nossa += !rg.arquivos.count(a);
    std::printf("arquivos com achados: nós %zu, ripgrep %zu (só ripgrep %zu, só nós %zu)\n",
                nossa.arquivos.size(), rg.arquivos.size(), so_rg, so_nossa);

    if (manter) {
        std::printf("árvore mantida em %s\n", raiz.c_str());
    } else {
        std::error_code e;
        fs::remove_all(base, e);
    }
    return 0;
}

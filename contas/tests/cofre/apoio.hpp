#pragma once
// Test helpers for the vault: a scratch folder, a file system that fails on
// demand, and cheap key-derivation parameters.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "contas/cofre/gravacao.hpp"
#include "contas/cofre/kdf.hpp"
#include "contas/cofre/sistema.hpp"

namespace contas::teste {

// Argon2 at its cheapest allowed cost, so that a test derives in well under a millisecond.
inline constexpr std::uint32_t M_BARATO = 256;
inline constexpr std::uint32_t T_BARATO = 1;

class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "cofre-XXXXXX").string();
        caminho_ = ::mkdtemp(modelo.data());
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    ~PastaTemporaria() {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    const std::filesystem::path& caminho() const { return caminho_; }
    std::filesystem::path operator/(std::string_view nome) const { return caminho_ / nome; }

  private:
    std::filesystem::path caminho_;
};

inline std::string ler_texto(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void escrever_texto(const std::filesystem::path& caminho, std::string_view texto) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
}

enum class Passo {
    aleatorio,
    ler,
    existe,
    resolver_link,
    criar_pastas,
    escrever,
    sincronizar,
    renomear,
    renomear_sem_substituir,
    remover,
};

// One call to the file system: its kind and the path it acted on (the target
// of a rename; empty for the random source).
struct Chamado {
    Passo passo;
    std::filesystem::path caminho;
};

// The real system, with a fixed clock, and a failure injected at the n-th
// call (counting every call but the clock) or at every call of one kind.
class SistemaTeste : public SistemaCofre {
  public:
    std::tm hora{};
    std::optional<std::size_t> falhar_chamada;  // 0-based
    std::optional<Passo> falhar_passo;
    int erro = EIO;
    // Called after every call that succeeded, with its index and kind.
    std::function<void(std::size_t, Passo)> depois;
    // The process is killed half-way through this call's write (a crash).
    std::optional<std::size_t> morrer_escrevendo;

    SistemaTeste() {
        hora.tm_year = 2026 - 1900;
        hora.tm_mon = 1;
        hora.tm_mday = 10;
        hora.tm_hour = 9;
        hora.tm_min = 5;
        hora.tm_sec = 0;
    }

    std::vector<Chamado> chamados() const {
        std::lock_guard trava(mutex_);
        return chamados_;
    }
    std::vector<Passo> passos() const {
        std::vector<Passo> p;
        for (const Chamado& c : chamados()) p.push_back(c.passo);
        return p;
    }
    std::size_t chamadas() const { return chamados().size(); }

    int aleatorio(std::span<unsigned char> destino) const override {
        return chamar(Passo::aleatorio, {}, [&] { return real().aleatorio(destino); });
    }
    std::tm hora_local() const override { return hora; }
    tl::expected<std::string, int> ler(const std::filesystem::path& caminho) const override {
        tl::expected<std::string, int> r;
        const int e = chamar(Passo::ler, caminho, [&] {
            r = real().ler(caminho);
            return r ? 0 : r.error();
        });
        if (e != 0) return tl::unexpected(e);
        return r;
    }
    bool existe(const std::filesystem::path& caminho) const override {
        bool sim = false;
        const int e = chamar(Passo::existe, caminho, [&] {
            sim = real().existe(caminho);
            return 0;
        });
        return e == 0 && sim;
    }
    tl::expected<std::filesystem::path, int> resolver_link(
        const std::filesystem::path& caminho) const override {
        tl::expected<std::filesystem::path, int> r;
        const int e = chamar(Passo::resolver_link, caminho, [&] {
            r = real().resolver_link(caminho);
            return r ? 0 : r.error();
        });
        if (e != 0) return tl::unexpected(e);
        return r;
    }
    int criar_pastas(const std::filesystem::path& pasta) const override {
        return chamar(Passo::criar_pastas, pasta, [&] { return real().criar_pastas(pasta); });
    }
    int escrever(const std::filesystem::path& caminho, std::string_view bytes) const override {
        if (morrer_escrevendo == chamadas()) {
            // Half the file, then the process dies: nothing is left to report.
            (void)real().escrever(caminho, bytes.substr(0, bytes.size() / 2));
            ::raise(SIGKILL);
        }
        if (vai_falhar(Passo::escrever)) {
            // A disk that fills up mid-write leaves part of the file behind;
            // the failure reported is the step's own, below.
            (void)real().escrever(caminho, bytes.substr(0, bytes.size() / 2));
        }
        return chamar(Passo::escrever, caminho, [&] { return real().escrever(caminho, bytes); });
    }
    int sincronizar(const std::filesystem::path& caminho) const override {
        return chamar(Passo::sincronizar, caminho, [&] { return real().sincronizar(caminho); });
    }
    int renomear(const std::filesystem::path& origem,
                 const std::filesystem::path& destino) const override {
        return chamar(Passo::renomear, destino, [&] { return real().renomear(origem, destino); });
    }
    int renomear_sem_substituir(const std::filesystem::path& origem,
                                const std::filesystem::path& destino) const override {
        return chamar(Passo::renomear_sem_substituir, destino,
                      [&] { return real().renomear_sem_substituir(origem, destino); });
    }
    int remover(const std::filesystem::path& caminho) const override {
        return chamar(Passo::remover, caminho, [&] { return real().remover(caminho); });
    }

  private:
    static const SistemaCofre& real() { return sistema_real(); }

    bool vai_falhar(Passo p) const {
        std::lock_guard trava(mutex_);
        return falhar_passo == p || falhar_chamada == chamados_.size();
    }

    template <class F>
    int chamar(Passo p, const std::filesystem::path& caminho, F&& f) const {
        std::size_t indice;
        {
            std::lock_guard trava(mutex_);
            indice = chamados_.size();
            chamados_.push_back({p, caminho});
            if (falhar_passo == p || falhar_chamada == indice) return erro;
        }
        const int r = f();
        if (r == 0 && depois) depois(indice, p);
        return r;
    }

    mutable std::mutex mutex_;
    mutable std::vector<Chamado> chamados_;
};

inline Kdf kdf_barato(const SistemaCofre& sistema = sistema_real()) {
    return *kdf_novo(M_BARATO, T_BARATO, sistema);
}

inline Conta conta_exemplo(std::string apelido = "pessoal") {
    Conta c;
    c.id = "0011223344556677";
    c.provedor = "gmail";
    c.apelido = std::move(apelido);
    c.ficha = {{"identificador", "ana@example.com"}};
    c.checkup = {{"dois_fatores", true}};
    c.criada_em = "2026-02-10T09:05:00";
    c.atualizada_em = "2026-02-10T09:05:00";
    return c;
}

// A vault in memory (not yet saved) with cheap parameters.
inline Cofre cofre_barato(const std::filesystem::path& caminho, std::string_view senha,
                          std::vector<Conta> contas = {}) {
    Kdf kdf = kdf_barato();
    auto chave = derivar_chave(kdf, senha);
    return Cofre{caminho, std::move(kdf), Conteudo{std::move(contas), "2026-02-10T09:05:00"},
                 std::move(*chave)};
}

}  // namespace contas::teste

#pragma once
// Folders on disk for the search's tests, and a file system that can be made
// to misbehave on purpose.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>

#include "contas/provas/sistema.hpp"

namespace contas::teste {

class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::string modelo = (std::filesystem::temp_directory_path() / "provas-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) ADD_FAILURE() << "mkdtemp";
        raiz_ = modelo;
    }
    ~PastaTemporaria() {
        std::error_code e;
        std::filesystem::remove_all(raiz_, e);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    const std::filesystem::path& raiz() const { return raiz_; }
    std::string operator/(const std::string& relativo) const { return (raiz_ / relativo).string(); }

    // Writes a file, creating the folders above it.
    std::string escrever(const std::string& relativo, const std::string& conteudo) const {
        const auto c = raiz_ / relativo;
        std::filesystem::create_directories(c.parent_path());
        std::ofstream(c, std::ios::binary) << conteudo;
        return c.string();
    }
    std::string pasta(const std::string& relativo) const {
        std::filesystem::create_directories(raiz_ / relativo);
        return (raiz_ / relativo).string();
    }
    // A file of that size that takes no room on disk.
    std::string esparso(const std::string& relativo, std::uintmax_t tamanho) const {
        const std::string c = escrever(relativo, "");
        std::filesystem::resize_file(c, tamanho);
        return c;
    }

  private:
    std::filesystem::path raiz_;
};

// The real file system with listings in name order (so that tests know the
// walk's order) and faults on request.
class SistemaDeTeste : public SistemaBusca {
  public:
    std::set<std::string> sem_listagem;                // listing fails at once
    std::map<std::string, std::size_t> falha_no_meio;  // fails after that many entries
    std::map<std::string, std::uint64_t> tamanho_falso;
    std::set<std::string> sem_memoria;                  // reading runs out of memory
    std::set<std::string> sem_abertura;                 // opening is refused
    std::map<std::string, std::uint64_t> falha_ao_ler;  // reading from that byte on fails
    std::size_t leitura_maxima = 0;          // when not 0, no read gives more bytes than this
    mutable std::vector<std::string> lidos;  // files read from, in order
    mutable std::map<int, std::string> abertos;

    tl::expected<InfoEntrada, int> examinar(const LocalEntrada& entrada,
                                            bool seguir_link) const override {
        auto r = sistema_busca_real().examinar(entrada, seguir_link);
        if (r && tamanho_falso.count(entrada.caminho)) r->tamanho = tamanho_falso.at(entrada.caminho);
        return r;
    }
    Listagem listar(const LocalEntrada& pasta, bool seguir_link,
                    bool manter_aberta) const override {
        if (sem_listagem.count(pasta.caminho)) return Listagem{{}, EACCES};
        Listagem l = sistema_busca_real().listar(pasta, seguir_link, manter_aberta);
        std::sort(l.entradas.begin(), l.entradas.end(),
                  [](const auto& a, const auto& b) { return a.nome < b.nome; });
        if (auto it = falha_no_meio.find(pasta.caminho); it != falha_no_meio.end()) {
            l.entradas.resize(std::min(l.entradas.size(), it->second));
            l.erro = EIO;
        }
        return l;
    }
    tl::expected<ArquivoAberto, int> abrir(const LocalEntrada& arquivo) const override {
        const std::string& caminho = arquivo.caminho;
        if (sem_memoria.count(caminho)) throw std::bad_alloc();
        if (sem_abertura.count(caminho)) return tl::unexpected(EACCES);
        auto r = sistema_busca_real().abrir(arquivo);
        if (r) {
            abertos[r->arquivo] = caminho;
            if (tamanho_falso.count(caminho)) r->tamanho = tamanho_falso.at(caminho);
        }
        return r;
    }
    tl::expected<std::size_t, int> ler(int arquivo, std::uint64_t posicao, char* destino,
                                       std::size_t n) const override {
        const std::string& caminho = abertos.at(arquivo);
        if (lidos.empty() || lidos.back() != caminho) lidos.push_back(caminho);
        if (auto it = falha_ao_ler.find(caminho); it != falha_ao_ler.end()) {
            if (posicao >= it->second) return tl::unexpected(EIO);
            n = static_cast<std::size_t>(std::min<std::uint64_t>(n, it->second - posicao));
        }
        if (leitura_maxima != 0) n = std::min(n, leitura_maxima);
        return sistema_busca_real().ler(arquivo, posicao, destino, n);
    }
    void fechar(int arquivo) const override {
        abertos.erase(arquivo);
        sistema_busca_real().fechar(arquivo);
    }
};

}  // namespace contas::teste

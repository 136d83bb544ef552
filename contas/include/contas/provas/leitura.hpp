#pragma once
// A file's bytes, for the search: read once from start to end in blocks, so
// that a large file that cannot hold a finding never sits whole in memory, and
// read again whole when it may.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contas/provas/sistema.hpp"

namespace contas {

// Bytes read from a file per step.
inline constexpr std::size_t BLOCO_LEITURA = 1 << 20;

enum class FalhaLeitura { grande_demais, erro };

// A byte buffer that grows without clearing the room it adds.
class Janela {
  public:
    std::string_view bytes() const { return {dados_.get(), tamanho_}; }
    std::size_t tamanho() const { return tamanho_; }
    // Room for `n` more bytes after the current ones.
    char* espaco(std::size_t n);
    void acrescentar(std::size_t n) { tamanho_ += n; }
    // Room there is without growing.
    std::size_t livre() const { return capacidade_ - tamanho_; }
    // Drops the first `n` bytes.
    void descartar(std::size_t n);
    void limpar() { tamanho_ = 0; }

  private:
    std::unique_ptr<char[]> dados_;
    std::size_t capacidade_ = 0;
    std::size_t tamanho_ = 0;
};

// One file of the search. Every failure (the file cannot be opened or read,
// or it holds more than `limite` bytes, having grown since it was listed) ends
// the reading and stays in falha(). Running out of memory throws
// std::bad_alloc, which the search counts against this file alone.
class LeituraArquivo {
  public:
    LeituraArquivo(const SistemaBusca& sistema, const LocalEntrada& arquivo, std::uint64_t limite);
    LeituraArquivo(const SistemaBusca& sistema, const std::string& caminho, std::uint64_t limite)
        : LeituraArquivo(sistema, LocalEntrada{caminho}, limite) {}
    ~LeituraArquivo();
    LeituraArquivo(const LeituraArquivo&) = delete;
    LeituraArquivo& operator=(const LeituraArquivo&) = delete;

    bool aberta() const { return arquivo_ >= 0; }
    // The size the file had when it was opened.
    std::uint64_t tamanho() const { return tamanho_aberto_; }
    // Appends the next block to `janela`; false at the end of the file or at a
    // failure. The end of a file that has kept the size it was opened with
    // costs no read of its own: the read that brings its last bytes shows it.
    bool proximo(Janela& janela);
    // Reads what is left into `janela` without keeping it, so that a failure still shows.
    void ate_o_fim(Janela& janela);
    // The whole file, read again from its start into `janela` (emptied first).
    bool inteiro(Janela& janela);
    const std::optional<FalhaLeitura>& falha() const { return falha_; }

  private:
    bool ler_para(Janela& janela, std::size_t n);

    const SistemaBusca& sistema_;
    std::uint64_t limite_;
    int arquivo_ = -1;
    std::uint64_t tamanho_aberto_ = 0;
    std::uint64_t posicao_ = 0;
    bool fim_ = false;
    bool curta_ = false;  // the last read gave less than it asked for
    std::optional<FalhaLeitura> falha_;
};

// Whether the bytes are well-formed UTF-8 (the same answer as utf8::valido,
// faster on long texts).
bool bem_formado(std::string_view bytes);

// The bytes as UTF-8 text, each ill-formed sequence replaced by U+FFFD: a view
// of the bytes themselves when they are well formed, else of `decodificado`.
std::string_view como_texto(std::string_view bytes, std::string& decodificado);

}  // namespace contas

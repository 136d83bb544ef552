#pragma once
// One accepted file searched by its form: one e-mail, a mailbox, or plain text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/idioma/idioma.hpp"
#include "contas/provas/achado.hpp"
#include "contas/provas/leitura.hpp"
#include "contas/provas/mensagem.hpp"
#include "contas/provas/varredura.hpp"

namespace contas {

inline constexpr std::size_t LIMITE_POR_MBOX = 20;

enum class FormaArquivo { mensagem, caixa, texto };

// The files of one search, one after another, with what is kept from one to
// the next: the buffer they are read into and the scans of the three forms.
// Each block read is looked at once, for every place that matters to its form
// (the terms, the starts of encoded words, the cuts of a mailbox).
class LeitorDeArquivos {
  public:
    // `termos` (normalised, in the search's order) must outlive the reader;
    // a message of a mailbox without a subject is named in `idioma`.
    LeitorDeArquivos(std::span<const std::string> termos, CodigoIdioma idioma);

    // The findings of the file that `leitura` reads, in the order they stand,
    // or how its reading failed (then nothing found in it counts). The file is
    // read to its end whatever it yields; a plain file or an e-mail is held
    // whole only when it may hold a finding or is no larger than a block, and
    // a mailbox never is: its messages are taken one by one as the reading
    // reaches their end.
    [[nodiscard]] tl::expected<std::vector<Achado>, FalhaLeitura> achados(LeituraArquivo& leitura,
                                                                          std::string_view caminho,
                                                                          FormaArquivo forma);

  private:
    // Reads the whole file, looking at each block with `varredura`; true when
    // the reading got to the end. The buffer then holds the whole file when a
    // place was found, when a term may stand anywhere, or with `guardar_tudo`.
    bool ler_olhando(LeituraArquivo& leitura, provas_texto::Varredura& varredura,
                     bool guardar_tudo);
    [[nodiscard]] tl::expected<std::vector<Achado>, FalhaLeitura> do_texto(
        LeituraArquivo& leitura, std::string_view caminho);
    [[nodiscard]] tl::expected<std::vector<Achado>, FalhaLeitura> da_mensagem(
        LeituraArquivo& leitura, std::string_view caminho);
    [[nodiscard]] tl::expected<std::vector<Achado>, FalhaLeitura> da_caixa(
        LeituraArquivo& leitura, std::string_view caminho);

    std::span<const std::string> termos_;
    CodigoIdioma idioma_;
    Janela janela_;
    std::vector<provas_texto::Lugar> lugares_;
    provas_texto::Varredura texto_;
    provas_texto::Varredura mensagem_;
    provas_texto::Varredura caixa_;
    bool entre_pecas_;  // termo_entre_pecas: every e-mail's headers may hold a term
};

}  // namespace contas

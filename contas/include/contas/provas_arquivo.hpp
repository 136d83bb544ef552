#pragma once
// One accepted file searched by its form: one e-mail, a mailbox, or plain text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tl/expected.hpp>

#include "contas/provas_achado.hpp"
#include "contas/provas_leitura.hpp"

namespace contas {

inline constexpr std::size_t LIMITE_POR_MBOX = 20;

enum class FormaArquivo { mensagem, caixa, texto };

// The findings of the file that `leitura` reads, in the order they stand, or
// how its reading failed (then nothing found in it counts). The file is read
// to its end whatever it yields; only a file that may hold a finding is read
// whole into memory, and a mailbox never is: its messages are taken one by
// one as the reading reaches their end.
tl::expected<std::vector<Achado>, FalhaLeitura> achados_do_arquivo(
    LeituraArquivo& leitura, std::string_view caminho, FormaArquivo forma,
    std::span<const std::string> termos);

}  // namespace contas

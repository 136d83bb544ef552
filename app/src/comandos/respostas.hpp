#pragma once
// What every command does to read its call and to answer it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/plataforma/comandos.hpp"
#include "contas/cofre/erro.hpp"
#include "contas/cofre/estado.hpp"
#include "contas/cofre/gravacao.hpp"
#include "contas/comum/trava.hpp"
#include "contas/json/argumentos.hpp"

namespace app {

using plataforma::Chamada;

using contas::GuardaCofre;

// The call's arguments; the call must outlive the reader.
contas::json::Argumentos argumentos(const Chamada& chamada);

// A path as the screens are shown it: a byte that does not decode becomes
// U+FFFD.
std::string texto_caminho(const std::filesystem::path& caminho);

void resolver_nulo(Chamada& chamada);
// A text reply or refusal, written as one JSON string.
void resolver_texto(Chamada& chamada, std::string_view texto);
void recusar_texto(Chamada& chamada, std::string_view texto);
void recusar_cofre(Chamada& chamada, contas::ErroCofre erro);

// Wipes the value of one key of the call's body, once it has been read.
void apagar_argumento(Chamada& chamada, std::string_view chave);

}  // namespace app

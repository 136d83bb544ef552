#pragma once
// The language text chosen at start, before anything else runs.
#include <optional>
#include <string>

#include "contas/cofre/caminhos.hpp"

namespace app {

inline constexpr const char* VARIAVEL_IDIOMA = "TAVREL_ACCOUNT_RECOVERY_IDIOMA";
// The desktop's language settings, by precedence; LANGUAGE may list several.
inline constexpr const char* VARIAVEIS_LOCALIDADE[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The program's own variable when it is set, valid UTF-8 and not blank (its
// text as is); else the first usable language of the desktop's settings: each
// entry without its codeset (".UTF-8") and modifier ("@euro"), skipping empty
// ones, "C" and "POSIX"; else the empty text (which normalises to "pt-BR").
std::string texto_idioma_inicial(const contas::LerVariavel& ambiente);

}  // namespace app

#pragma once
// The language text the program starts with, before the screens choose theirs.
#include <string>

#include "contas/pasta.hpp"

namespace app {

inline constexpr const char* VARIAVEL_IDIOMA = "TAVREL_ACCOUNT_RECOVERY_IDIOMA";

// The program's own variable when it is valid UTF-8 and not blank (untrimmed);
// else the user's first usable language from the locale variables (LANGUAGE's
// list, then LC_ALL, LC_MESSAGES, LANG), without codeset or modifier; else the
// empty text. To be normalised by the caller.
std::string texto_idioma_inicial(const contas::LerVariavel& ler);

}  // namespace app

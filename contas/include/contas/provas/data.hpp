#pragma once
// The day of an e-mail message, read from its Date header.
#include <optional>
#include <string>
#include <string_view>

namespace contas {

// Reads a whole RFC 2822 date-time (nothing may be left over) and returns its
// calendar day in its own zone offset, "%Y-%m-%d". Obsolete forms accepted: two-
// and three-digit years, the zone names UT, GMT, EST ... PDT and the military
// letters, a time without seconds, names in any letter case. A day of the week
// that disagrees with the date, a day that the month does not have and a
// comment anywhere are refused.
std::optional<std::string> ler_data_rfc2822(std::string_view texto);

// From the raw (undecoded) value of a message's first Date header: decodes its
// encoded words, drops a trailing " (comment" and reads the rest as above.
std::optional<std::string> data_da_mensagem(std::string_view valor);

}  // namespace contas

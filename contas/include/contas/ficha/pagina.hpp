#pragma once
// What the two printable sheets share: the page head with its inline style sheet,
// the HTML escape every shown text goes through, day dates in the page's
// language's format, the service name shown for an account and a titled list of
// numbered steps. Pure text builders: no file, no state of their own; the
// language of a page is always given, never read from the current one.
#include <chrono>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "contas/catalogo/traducoes.hpp"
#include "contas/cofre/conta.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {

// One line, inlined in the head of both sheets: a sheet must print the same
// with no file or network next to it.
inline constexpr std::string_view ESTILO_FICHA =
    "body{font:15px/1.5 'Segoe UI',system-ui,sans-serif;color:#111118;max-width:820px;"
    "margin:32px auto;padding:0 24px}h1{font-size:24px;margin:0 0 4px}h2{font-size:17px;"
    "margin:28px 0 8px;border-bottom:1px solid #ddd;padding-bottom:4px}.sub{color:#555}"
    ".aviso{background:#fef3e2;border:1px solid #f0c27a;border-radius:8px;padding:10px 14px;"
    "margin:16px 0}dl{margin:0}dt{font-weight:600;margin-top:12px}dd{margin:2px 0 0;"
    "white-space:pre-wrap}.vazio{color:#999}.mono{font-family:Consolas,monospace}ol li{"
    "margin:4px 0}a{color:#6346a3}table{border-collapse:collapse;width:100%}td,th{border:1px "
    "solid #ddd;padding:6px 8px;text-align:left;vertical-align:top;font-size:13px}.conta{"
    "page-break-inside:avoid}@media print{body{margin:0}.naoimprimir{display:none}}";

// Closes every page; the sheet builders append it themselves.
inline constexpr std::string_view FIM_PAGINA = "</body></html>";

// The start of a page, up to and including <body>, in `idioma`.
std::string cabecalho_html(CodigoIdioma idioma, std::string_view titulo);

// Safe for element content and for a double-quoted attribute value. The
// apostrophe passes: no attribute of the sheets is single-quoted.
std::string escapar_html(std::string_view texto);

// A value that comes from the person or the catalogue (a code, a phone
// number, an address, a nickname, a note, a finding's text), escaped and put in
// a <bdi> of its own: inside a right-to-left sheet it reads as written, its
// digits and signs in their order, whatever surrounds it. Nothing for an
// empty text.
std::string valor_html(std::string_view texto);

// The text of `chave` in `idioma`, escaped once as a whole after its
// arguments are in. The arguments of `valores` come from the person or the
// catalogue: each goes into the sentence as `valor_html` writes it.
std::string frase_html(CodigoIdioma idioma, std::string_view chave,
                       const ArgumentosFrase& argumentos = {},
                       const std::map<std::string, std::string>& valores = {});

// A day date in the format of `idioma`; the year has at least four digits.
std::string formatar_data_idioma(CodigoIdioma idioma, std::chrono::year_month_day data);

// Reads "%Y-%m-%d" over the whole text: year of one to four digits, month and day
// of one or two, and a day that exists. Anything else is no date.
std::optional<std::chrono::year_month_day> ler_data_iso(std::string_view texto);

// Today's date by the local clock: the default day of both sheets.
std::chrono::year_month_day hoje_local();

// The account's service in the catalogue of `idioma`: the first whose id is
// the account's `provedor`, byte for byte; none for any other service.
const Provedor* servico_da_conta(CodigoIdioma idioma, const Conta& conta);

// The catalogue service's localised name, else the typed service name, else the
// "other service" of `idioma`.
std::string nome_do_servico(CodigoIdioma idioma, const Conta& conta);

// "<h2>titulo</h2><ol><li>...</li></ol>", whole even for an empty list.
std::string lista_passos_html(std::string_view titulo, std::span<const std::string> passos);

}  // namespace contas

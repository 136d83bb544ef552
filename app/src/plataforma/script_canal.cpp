#include "app/plataforma/script_canal.hpp"

#include "contas/comum/recursos.hpp"
#include "contas/json/escrita.hpp"

namespace contas::recursos {
extern const Recurso CANAL[];
}  // namespace contas::recursos

namespace app::plataforma {
namespace {

constexpr std::string_view MARCADOR_CHAVE = "@CHAVE@";

// The bridge as the build embedded it from script_canal.js.
std::string_view fonte_canal() { return contas::recursos::CANAL[0].bytes; }

// Values cross as JSON texts inside JS strings, so that a reply can never be
// read as code whatever it holds.
constexpr std::string_view INTERNO = "window.__TAVREL_INTERNO__";

}  // namespace

std::string script_canal(std::string_view chave) {
    std::string s(fonte_canal());
    auto pos = s.find(MARCADOR_CHAVE);
    s.replace(pos, MARCADOR_CHAVE.size(), chave);
    return s;
}

std::string script_resposta(std::uint64_t id, bool aceito, std::string_view json) {
    std::string s(INTERNO);
    s += "&&";
    s += INTERNO;
    s += ".resposta(" + std::to_string(id) + (aceito ? ",true," : ",false,");
    s += contas::json::texto_json(json);
    s += ");";
    return s;
}

std::string script_evento(std::string_view evento, std::string_view json) {
    std::string s(INTERNO);
    s += "&&";
    s += INTERNO;
    s += ".evento(";
    s += contas::json::texto_json(evento);
    s += ',';
    s += contas::json::texto_json(json);
    s += ");";
    return s;
}

}  // namespace app::plataforma

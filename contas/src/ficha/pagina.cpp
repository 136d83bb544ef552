#include "contas/ficha/pagina.hpp"

#include <ctime>
#include <vector>

#include "contas/catalogo/traducoes.hpp"
#include "contas/idioma/idioma.hpp"

namespace contas {

namespace {

constexpr std::string_view CHAVE_OUTRO_SERVICO = "ficha-outro-servico";
constexpr std::string_view ABRE_VALOR = "<bdi>";
constexpr std::string_view FECHA_VALOR = "</bdi>";
// Stand-ins for the values while a sentence is formatted and escaped: one
// private-use character each, which no text of the program holds.
constexpr char32_t MARCA_VALOR = 0xE000;

std::string marca(std::size_t indice) {
    const char32_t c = MARCA_VALOR + static_cast<char32_t>(indice);
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

enum class OrdemData { DiaMesAno, MesDiaAno, AnoMesDia };

struct FormatoData {
    OrdemData ordem;
    char separador;
};

FormatoData formato_do_idioma(std::string_view codigo) {
    if (codigo == "de") return {OrdemData::DiaMesAno, '.'};
    if (codigo == "en") return {OrdemData::MesDiaAno, '/'};
    if (codigo == "ja") return {OrdemData::AnoMesDia, '/'};
    return {OrdemData::DiaMesAno, '/'};
}

std::string dois_digitos(unsigned n) {
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// strftime's %Y leaves a year below 1000 short; the sheets always show four digits.
std::string ano_quatro_digitos(int ano) {
    std::string digitos = std::to_string(ano < 0 ? -static_cast<long>(ano) : ano);
    if (digitos.size() < 4) digitos.insert(0, 4 - digitos.size(), '0');
    return ano < 0 ? "-" + digitos : digitos;
}

// Reads one to `maximo` ASCII digits at `pos`; nullopt when there are none.
std::optional<unsigned> ler_numero(std::string_view texto, std::size_t& pos, std::size_t maximo) {
    std::size_t inicio = pos;
    unsigned valor = 0;
    while (pos < texto.size() && pos - inicio < maximo && texto[pos] >= '0' && texto[pos] <= '9') {
        valor = valor * 10 + static_cast<unsigned>(texto[pos] - '0');
        ++pos;
    }
    if (pos == inicio) return std::nullopt;
    return valor;
}

}  // namespace

std::string cabecalho_html(CodigoIdioma idioma, std::string_view titulo) {
    std::string_view direcao = idioma == "ar" ? "rtl" : "ltr";
    std::string html = "<!doctype html><html lang=\"";
    html += idioma;
    html += "\" dir=\"";
    html += direcao;
    html +=
        "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
        "content=\"width=device-width,initial-scale=1\"><title>";
    html += escapar_html(titulo);
    html += "</title><style>";
    html += ESTILO_FICHA;
    html += "</style></head><body>";
    return html;
}

std::string escapar_html(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char c : texto) {
        switch (c) {
            case '&':
                saida += "&amp;";
                break;
            case '<':
                saida += "&lt;";
                break;
            case '>':
                saida += "&gt;";
                break;
            case '"':
                saida += "&quot;";
                break;
            default:
                saida += c;
        }
    }
    return saida;
}

std::string valor_html(std::string_view texto) {
    if (texto.empty()) return {};
    std::string html(ABRE_VALOR);
    html += escapar_html(texto);
    html += FECHA_VALOR;
    return html;
}

std::string frase_html(CodigoIdioma idioma, std::string_view chave,
                       const ArgumentosFrase& argumentos,
                       const std::map<std::string, std::string>& valores) {
    ArgumentosFrase todos = argumentos;
    std::size_t indice = 0;
    for (const auto& [nome, valor] : valores) todos.insert_or_assign(nome, marca(indice++));
    const std::string frase = escapar_html(texto(idioma, chave, todos));
    // One pass, so that a value holding a stand-in is never replaced in turn.
    std::vector<std::string> marcas;
    for (std::size_t i = 0; i < valores.size(); ++i) marcas.push_back(marca(i));
    std::string html;
    std::size_t pos = 0;
    while (pos < frase.size()) {
        auto it = valores.begin();
        std::size_t i = 0;
        for (; i < marcas.size(); ++i, ++it) {
            if (frase.compare(pos, marcas[i].size(), marcas[i]) == 0) break;
        }
        if (i < marcas.size()) {
            html += valor_html(it->second);
            pos += marcas[i].size();
        } else {
            html += frase[pos++];
        }
    }
    return html;
}

std::string formatar_data_idioma(CodigoIdioma idioma, std::chrono::year_month_day data) {
    FormatoData formato = formato_do_idioma(idioma);
    std::string ano = ano_quatro_digitos(static_cast<int>(data.year()));
    std::string mes = dois_digitos(static_cast<unsigned>(data.month()));
    std::string dia = dois_digitos(static_cast<unsigned>(data.day()));
    const char s = formato.separador;
    switch (formato.ordem) {
        case OrdemData::MesDiaAno:
            return mes + s + dia + s + ano;
        case OrdemData::AnoMesDia:
            return ano + s + mes + s + dia;
        case OrdemData::DiaMesAno:
            break;
    }
    return dia + s + mes + s + ano;
}

std::optional<std::chrono::year_month_day> ler_data_iso(std::string_view texto) {
    std::size_t pos = 0;
    auto ano = ler_numero(texto, pos, 4);
    if (!ano || pos >= texto.size() || texto[pos++] != '-') return std::nullopt;
    auto mes = ler_numero(texto, pos, 2);
    if (!mes || pos >= texto.size() || texto[pos++] != '-') return std::nullopt;
    auto dia = ler_numero(texto, pos, 2);
    if (!dia || pos != texto.size()) return std::nullopt;
    std::chrono::year_month_day data{std::chrono::year{static_cast<int>(*ano)},
                                     std::chrono::month{*mes}, std::chrono::day{*dia}};
    if (!data.ok()) return std::nullopt;
    return data;
}

std::chrono::year_month_day hoje_local() {
    std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

const Provedor* servico_da_conta(CodigoIdioma idioma, const Conta& conta) {
    for (const Provedor& p : provedores_do_idioma(idioma)) {
        if (p.id == conta.provedor) return &p;
    }
    return nullptr;
}

std::string nome_do_servico(CodigoIdioma idioma, const Conta& conta) {
    if (const Provedor* servico = servico_da_conta(idioma, conta)) return servico->nome;
    if (conta.nome_servico) return *conta.nome_servico;
    return texto(idioma, CHAVE_OUTRO_SERVICO);
}

std::string lista_passos_html(std::string_view titulo, std::span<const std::string> passos) {
    std::string html = "<h2>" + escapar_html(titulo) + "</h2><ol>";
    for (const std::string& passo : passos) html += "<li>" + escapar_html(passo) + "</li>";
    html += "</ol>";
    return html;
}

}  // namespace contas

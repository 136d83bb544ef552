/*
 * Builds the HTML recovery sheet for one account. `montar_ficha` appends its sections in a fixed
 * order: the page header, the title and warnings, where to ask, the fields to answer, the steps
 * and tips, the evidence table and the notes, then `FIM_PAGINA`. The sections that need the
 * service's catalogue entry are skipped when `servico_da_conta` gives null. The evidence and notes
 * sections appear only when there is something to show. Field values are trimmed before any
 * emptiness check, and secret values are printed only when `com_segredos` is set.
 */
#include "contas/ficha/recuperacao.hpp"

#include <algorithm>
#include <vector>

#include "contas/catalogo/provedores.hpp"
#include "contas/comum/utf8.hpp"

namespace contas {

namespace {

// Field id used twice: for the account label in the subtitle, and as the fallback field when the
// service asks for nothing the field table knows.
constexpr std::string_view CAMPO_IDENTIFICADOR = "identificador";

// A date kept as text shows in the language's format when it reads as one, unchanged otherwise.
std::string data_mostrada(CodigoIdioma idioma, std::string_view texto_data) {
    if (auto data = ler_data_iso(texto_data)) return formatar_data_idioma(idioma, *data);
    return std::string(texto_data);
}

// Looks the field up in the account's `ficha` map and trims it. A missing field gives an empty
// view, so callers treat missing and whitespace-only values alike.
std::string_view valor_aparado(const Conta& conta, std::string_view id) {
    auto it = conta.ficha.find(std::string(id));
    return it == conta.ficha.end() ? std::string_view{} : utf8::aparar(it->second);
}

// For example, apelido "Mail" with identificador "  ana@x " gives "Mail (ana@x)". With no
// identifier, or a blank one, the label is just the nickname.
std::string rotulo_da_conta(const Conta& conta) {
    std::string_view identificador = valor_aparado(conta, CAMPO_IDENTIFICADOR);
    if (identificador.empty()) return conta.apelido;
    return conta.apelido + " (" + std::string(identificador) + ")";
}

std::string titulo_e_avisos(CodigoIdioma idioma, const Conta& conta, std::string_view servico,
                            bool com_segredos, std::chrono::year_month_day hoje) {
    // The catalogue version is shown as a localized date when it parses as an ISO date, and as
    // written otherwise.
    const std::string& versao = CATALOGO().versao;
    std::string versao_mostrada = data_mostrada(idioma, versao);
    // The service name and account label go in `frase_html`'s second argument list, and the two
    // dates in the first.
    std::string html =
        "<h1>" + frase_html(idioma, "ficha-h1", {}, {{"servico", std::string(servico)}}) +
        "</h1><p class=\"sub\">" +
        frase_html(idioma, "ficha-sub",
                   {{"data", formatar_data_idioma(idioma, hoje)}, {"versao", versao_mostrada}},
                   {{"conta", rotulo_da_conta(conta)}}) +
        "</p>";
    html += "<div class=\"aviso\">" + frase_html(idioma, "ficha-aviso") + "</div>";
    // The second warning appears only when secret values will actually be printed below it.
    if (com_segredos)
        html += "<div class=\"aviso\">" + frase_html(idioma, "ficha-aviso-segredos") + "</div>";
    return html;
}

std::string onde_pedir(CodigoIdioma idioma, const Provedor& servico) {
    std::string html = "<h2>" + frase_html(idioma, "ficha-onde-pedir") + "</h2><ul>";
    // Links follow `LINKS_FICHA` order rather than the service's map order, so every sheet lists
    // them the same way. Link types the service lacks are skipped. The URL is escaped for the
    // attribute and shown through `valor_html` as text.
    for (const LinkFicha& link : LINKS_FICHA) {
        auto it = servico.links.find(std::string(link.tipo));
        if (it == servico.links.end()) continue;
        html += "<li>" + frase_html(idioma, link.chave) + ": <a href=\"" +
                escapar_html(it->second) + "\">" + valor_html(it->second) + "</a></li>";
    }
    html += "</ul>";
    // The deadline paragraph is added even when the service has none of the listed links.
    html += "<p class=\"sub\">" +
            frase_html(idioma, "ficha-prazo", {}, {{"prazo", servico.prazo}}) + "</p>";
    return html;
}

// The fields the service's form asks for first, each shown even when empty;
// then every other field the account has filled, in table order.
std::vector<const CampoFicha*> campos_a_mostrar(const Conta& conta, const Provedor* servico,
                                                std::span<const CampoFicha> campos) {
    // Linear search of the language's field table by id. Ids the table lacks give null and are
    // silently dropped from the sheet.
    auto campo_de = [&](std::string_view id) -> const CampoFicha* {
        for (const CampoFicha& c : campos) {
            if (c.id == id) return &c;
        }
        return nullptr;
    };
    std::vector<const CampoFicha*> escolhidos;
    // Checks by pointer whether a field is already chosen, so a field named by the service is not
    // added again in the second pass.
    auto escolhido = [&](const CampoFicha* c) {
        return std::find(escolhidos.begin(), escolhidos.end(), c) != escolhidos.end();
    };
    if (servico) {
        for (const std::string& id : servico->pede) {
            if (const CampoFicha* c = campo_de(id)) escolhidos.push_back(c);
        }
    }
    // Reached when there is no service, or none of its ids matched. The identifier field then
    // stands in, if the table has it.
    if (escolhidos.empty()) {
        if (const CampoFicha* c = campo_de(CAMPO_IDENTIFICADOR)) escolhidos.push_back(c);
    }
    // For example, if the service asks [email, telefone] and the account filled telefone and
    // senha, the result is email (empty, so shown with help), telefone, then senha.
    for (const CampoFicha& c : campos) {
        if (!escolhido(&c) && !valor_aparado(conta, c.id).empty()) escolhidos.push_back(&c);
    }
    return escolhidos;
}

std::string o_que_responder(CodigoIdioma idioma, const Conta& conta, const Provedor* servico,
                            bool com_segredos) {
    std::string html = "<h2>" + frase_html(idioma, "ficha-o-que-responder") + "</h2><dl>";
    for (const CampoFicha* campo : campos_a_mostrar(conta, servico, campos_do_idioma(idioma))) {
        html += "<dt>" + escapar_html(campo->titulo) + "</dt>";
        std::string_view valor = valor_aparado(conta, campo->id);
        // There are three cases. An empty value shows the field's help text. A secret value
        // without `com_segredos` shows the vault note instead. Otherwise the value is shown, with
        // secret values in a monospace `dd`.
        if (valor.empty()) {
            html += "<dd class=\"vazio\">" + escapar_html(campo->ajuda) + "</dd>";
        } else if (campo->secreto && !com_segredos) {
            html += "<dd class=\"vazio\">" + frase_html(idioma, "ficha-no-cofre") + "</dd>";
        } else {
            html += campo->secreto ? "<dd class=\"mono\">" : "<dd>";
            html += valor_html(valor) + "</dd>";
        }
    }
    html += "</dl>";
    return html;
}

std::string passos_e_dicas(CodigoIdioma idioma, const Provedor& servico) {
    std::string html;
    // Four step lists are appended, each under its own localized heading, in the order: forgotten
    // password, lost second factor, account taken over, tips.
    html += lista_passos_html(texto(idioma, "ficha-se-esqueceu"), servico.passos.senha);
    html += lista_passos_html(texto(idioma, "ficha-se-perdeu"), servico.passos.dois_fatores);
    html += lista_passos_html(texto(idioma, "ficha-se-invadida"), servico.passos.invadida);
    html += lista_passos_html(texto(idioma, "ficha-dicas"), servico.dicas);
    return html;
}

std::string tabela_de_provas(CodigoIdioma idioma, std::span<const Achado> provas) {
    std::string html = "<h2>" + frase_html(idioma, "ficha-provas") + "</h2><p class=\"sub\">" +
                       frase_html(idioma, "ficha-provas-sub") + "</p><table><tr><th>" +
                       frase_html(idioma, "ficha-col-data") + "</th><th>" +
                       frase_html(idioma, "ficha-col-tipo") + "</th><th>" +
                       frase_html(idioma, "ficha-col-assunto") + "</th></tr>";
    for (const Achado& achado : provas) {
        // A missing date leaves the cell empty. A date that is not ISO is shown as written.
        std::string data = achado.data ? data_mostrada(idioma, *achado.data) : std::string();
        // When there is no subject, the item's name takes its place. The item's path goes below it
        // in small monospace.
        const std::string& assunto = achado.assunto ? *achado.assunto : achado.nome;
        html += "<tr><td>" + (data.empty() ? std::string() : valor_html(data)) + "</td><td>" +
                frase_html(idioma, chave_tipo(achado.tipo)) + "</td><td>" + valor_html(assunto) +
                "<br><span class=\"mono sub\">" + valor_html(achado.caminho) + "</span></td></tr>";
    }
    html += "</table>";
    return html;
}

}  // namespace

std::string montar_ficha(CodigoIdioma idioma, const Conta& conta, bool com_segredos,
                         std::span<const Achado> provas, std::chrono::year_month_day hoje) {
    // The service name is computed once and used in both the page title and the `h1`.
    const std::string servico_nome = nome_do_servico(idioma, conta);
    std::string html =
        cabecalho_html(idioma, texto(idioma, "ficha-titulo", {{"servico", servico_nome}}));
    html += titulo_e_avisos(idioma, conta, servico_nome, com_segredos, hoje);
    // The service may be null. `onde_pedir` and `passos_e_dicas` need it, while `o_que_responder`
    // accepts null and falls back to the identifier field.
    const Provedor* servico = servico_da_conta(idioma, conta);
    if (servico) html += onde_pedir(idioma, *servico);
    html += o_que_responder(idioma, conta, servico, com_segredos);
    if (servico) html += passos_e_dicas(idioma, *servico);
    if (!provas.empty()) html += tabela_de_provas(idioma, provas);
    // The notes keep their line breaks through `pre-wrap` and appear only when `utf8::preenchido`
    // accepts them.
    if (utf8::preenchido(conta.notas)) {
        html += "<h2>" + frase_html(idioma, "ficha-anotacoes") +
                "</h2><p style=\"white-space:pre-wrap\">" + valor_html(conta.notas) + "</p>";
    }
    html += FIM_PAGINA;
    return html;
}

}  // namespace contas

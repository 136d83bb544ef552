#include "contas/provas/achado.hpp"

#include <cstddef>

namespace contas {

namespace {

constexpr std::array<std::string_view, 5> CHAVES_TIPO = {
    "prova-boas-vindas", "prova-recibo", "prova-seguranca", "prova-mensagem", "prova-arquivo"};

constexpr std::string_view NOME_REGISTRO = "struct Achado";
constexpr std::string_view ESPERA_NOVE = "struct Achado with 9 elements";
constexpr std::string_view ESPERA_MENOS = "fewer elements in array";
constexpr std::size_t CAMPOS = 9;

// The fields in declaration order; the required ones are also checked for
// absence in this order.
constexpr std::array<std::string_view, CAMPOS> NOMES_CAMPOS = {
    "caminho", "nome", "tipo", "provedor", "assunto", "de", "data", "termo", "trecho"};
constexpr std::array<bool, CAMPOS> OBRIGATORIO = {true,  true,  true, false, false,
                                                  false, false, true, true};

json::Resultado ler_campo(const json::Valor& v, std::size_t campo, Achado& a) {
    switch (campo) {
        case 0:
            return json::ler_em(v, a.caminho);
        case 1:
            return json::ler_em(v, a.nome);
        case 2:
            return ler_em(v, a.tipo);
        case 3:
            return json::ler_em(v, a.provedor);
        case 4:
            return json::ler_em(v, a.assunto);
        case 5:
            return json::ler_em(v, a.de);
        case 6:
            return json::ler_em(v, a.data);
        case 7:
            return json::ler_em(v, a.termo);
        default:
            return json::ler_em(v, a.trecho);
    }
}

json::Resultado erro(json::Erro e) {
    return tl::unexpected(std::move(e));
}

}  // namespace

std::string_view nome_tipo(TipoAchado tipo) {
    return NOMES_TIPO_ACHADO[static_cast<std::size_t>(tipo)];
}

std::string_view chave_tipo(TipoAchado tipo) {
    return CHAVES_TIPO[static_cast<std::size_t>(tipo)];
}

void escrever_json(json::Escritor& escritor, TipoAchado tipo) {
    escritor.texto(nome_tipo(tipo));
}

void escrever_json(json::Escritor& escritor, const Achado& a) {
    escritor.abrir_objeto()
        .membro("caminho", a.caminho)
        .membro("nome", a.nome)
        .membro("tipo", a.tipo)
        .membro("provedor", a.provedor)
        .membro("assunto", a.assunto)
        .membro("de", a.de)
        .membro("data", a.data)
        .membro("termo", a.termo)
        .membro("trecho", a.trecho)
        .fechar_objeto();
}

json::Resultado ler_em(const json::Valor& valor, TipoAchado& destino) {
    auto indice = json::ler_variante(valor, NOMES_TIPO_ACHADO);
    if (!indice) return tl::unexpected(std::move(indice.error()));
    destino = static_cast<TipoAchado>(*indice);
    return {};
}

json::Resultado ler_em(const json::Valor& valor, Achado& destino) {
    Achado a;
    if (valor.eh_lista()) {
        const std::size_t n = valor.itens.size();
        for (std::size_t i = 0; i < n && i < CAMPOS; ++i)
            if (auto r = ler_campo(valor.itens[i], i, a); !r) return r;
        if (n < CAMPOS) return erro(json::erro_comprimento(valor, n, ESPERA_NOVE));
        if (n > CAMPOS) return erro(json::erro_comprimento(valor, n, ESPERA_MENOS));
    } else if (valor.eh_objeto()) {
        std::array<bool, CAMPOS> visto{};
        for (const json::Membro& m : valor.membros) {
            std::size_t campo = 0;
            while (campo < CAMPOS && NOMES_CAMPOS[campo] != m.nome) ++campo;
            if (campo == CAMPOS) continue;
            if (visto[campo]) return erro({"duplicate field `" + m.nome + "`", m.posicao});
            visto[campo] = true;
            if (auto r = ler_campo(m.valor, campo, a); !r) return r;
        }
        for (std::size_t campo = 0; campo < CAMPOS; ++campo)
            if (OBRIGATORIO[campo] && !visto[campo])
                return erro(
                    {"missing field `" + std::string(NOMES_CAMPOS[campo]) + "`", valor.fim});
    } else {
        return erro(json::erro_tipo(valor, NOME_REGISTRO));
    }
    destino = std::move(a);
    return {};
}

tl::expected<std::vector<Achado>, std::string> ler_provas(const json::Argumentos& argumentos) {
    return argumentos.ler<std::vector<Achado>>("provas");
}

}  // namespace contas

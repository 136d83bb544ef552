/*
 * Serializes the vault at two levels. The inner content, accounts plus declaration time, is
 * written as compact JSON into BytesSeguros for sealing. The outer file, holding format, version,
 * KDF parameters, nonce and sealed data, is written as indented JSON. dados_associados builds the
 * text that ties the format, KDF parameters and salt to the seal. Each reader parses first, fills
 * a scratch value and returns parse or shape errors as text.
 */
#include "contas/cofre/formato.hpp"

#include <string_view>

#include "contas/comum/memoria_segura.hpp"
#include "contas/json/escrita.hpp"

namespace contas {

namespace {

constexpr char SEPARADOR_DADOS_ASSOCIADOS = '/';
// Fixed text after the tag: it does not follow "versao".
constexpr std::string_view VERSAO_DADOS_ASSOCIADOS = "1";

// Room enough for the compact content: every byte of a text written as
// \u00XX at worst, plus the names and punctuation around it. Writing into a
// buffer that never grows leaves no stray copy of the plain content behind.
constexpr std::size_t ESCAPE_MAXIMO = 6;
constexpr std::size_t FOLGA_TEXTO = 2 + 2;
constexpr std::size_t FOLGA_CONTA = 256;
constexpr std::size_t FOLGA_CONTEUDO = 64;

// A 10-byte text reserves 10 * 6 + 4 = 64 bytes, enough even if every byte is escaped.
std::size_t limite_texto(std::string_view s) {
    return s.size() * ESCAPE_MAXIMO + FOLGA_TEXTO;
}

std::size_t limite_conta(const Conta& c) {
    std::size_t n = FOLGA_CONTA;
    for (std::string_view s : {std::string_view(c.id), std::string_view(c.provedor),
                               std::string_view(c.apelido), std::string_view(c.notas),
                               std::string_view(c.criada_em), std::string_view(c.atualizada_em)}) {
        n += limite_texto(s);
    }
    if (c.nome_servico) n += limite_texto(*c.nome_servico);
    if (c.revisado_em) n += limite_texto(*c.revisado_em);
    for (const auto& [k, v] : c.ficha) n += limite_texto(k) + limite_texto(v);
    // Checkup values are booleans, so sizeof("false"), 6 bytes, covers the longer literal.
    for (const auto& [k, v] : c.checkup) n += limite_texto(k) + sizeof("false");
    return n;
}

// The sum only sizes the reserve in escrever_conteudo; if it came out short, the buffer would grow
// and move.
std::size_t limite_conteudo(const Conteudo& c) {
    std::size_t n = FOLGA_CONTEUDO;
    for (const Conta& conta : c.contas) n += limite_conta(conta);
    if (c.declaracao_em) n += limite_texto(*c.declaracao_em);
    return n;
}

// The accounts go through a lambda around ler_contas; destino is touched only when the whole
// record reads.
[[nodiscard]] tl::expected<void, json::Erro> ler_conteudo_em(const json::Valor& valor,
                                                             Conteudo& destino) {
    Conteudo lido;
    auto r = json::Registro("Conteudo")
                 .campo("contas",
                        [&lido](const json::Valor& v) -> json::Resultado {
                            auto contas = ler_contas(v);
                            if (!contas) return tl::unexpected(contas.error());
                            lido.contas = std::move(*contas);
                            return {};
                        })
                 .opcional("declaracao_em", lido.declaracao_em)
                 .ler(valor);
    if (!r) return r;
    destino = std::move(lido);
    return {};
}

}  // namespace

// Joins format, fixed version, algorithm, m, t, p and salt with '/'; with m = 65536, t = 3 and p =
// 1 the numbers read "/65536/3/1" before the salt. Changing any of these parameters changes the
// text, so the seal no longer opens.
std::string dados_associados(const Kdf& kdf) {
    std::string ad(FORMATO_COFRE);
    ad += SEPARADOR_DADOS_ASSOCIADOS;
    ad += VERSAO_DADOS_ASSOCIADOS;
    ad += SEPARADOR_DADOS_ASSOCIADOS;
    ad += kdf.alg;
    for (std::uint32_t numero : {kdf.m, kdf.t, kdf.p}) {
        ad += SEPARADOR_DADOS_ASSOCIADOS;
        ad += std::to_string(numero);
    }
    ad += SEPARADOR_DADOS_ASSOCIADOS;
    ad += kdf.sal;
    return ad;
}

BytesSeguros escrever_conteudo(const Conteudo& conteudo) {
    std::string texto;
    texto.reserve(limite_conteudo(conteudo));
    {
        json::Escritor e(texto);
        e.abrir_objeto()
            .membro("contas", conteudo.contas)
            .membro("declaracao_em", conteudo.declaracao_em)
            .fechar_objeto();
    }
    // The JSON text is copied into BytesSeguros and the std::string is wiped right after, so only
    // the secure copy is returned.
    BytesSeguros bytes(texto.begin(), texto.end());
    apagar_texto(texto);
    return bytes;
}

tl::expected<Conteudo, std::string> ler_conteudo(std::span<const unsigned char> bytes) {
    // The bytes are viewed as characters without a copy.
    auto valor =
        json::ler(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!valor) return tl::unexpected(valor.error().texto());
    Conteudo conteudo;
    if (auto r = ler_conteudo_em(*valor, conteudo); !r) return tl::unexpected(r.error().texto());
    return conteudo;
}

std::string escrever_arquivo(const Arquivo& a) {
    std::string texto;
    json::Escritor e(texto, json::Escritor::Forma::indentada);
    e.abrir_objeto()
        .membro("formato", a.formato)
        .membro("versao", a.versao)
        .chave("kdf")
        .abrir_objeto()
        .membro("alg", a.kdf.alg)
        .membro("m", a.kdf.m)
        .membro("t", a.kdf.t)
        .membro("p", a.kdf.p)
        .membro("sal", a.kdf.sal)
        .fechar_objeto()
        .membro("nonce", a.nonce)
        .membro("dados", a.dados)
        .fechar_objeto();
    return texto;
}

// All five members are required; a missing one refuses the whole parameter set.
json::Resultado ler_em(const json::Valor& valor, Kdf& destino) {
    Kdf lido;
    auto r = json::Registro("Kdf")
                 .campo("alg", lido.alg)
                 .campo("m", lido.m)
                 .campo("t", lido.t)
                 .campo("p", lido.p)
                 .campo("sal", lido.sal)
                 .ler(valor);
    if (!r) return r;
    destino = std::move(lido);
    return {};
}

tl::expected<Kdf, json::Erro> ler_kdf(const json::Valor& valor) {
    Kdf kdf;
    if (auto r = ler_em(valor, kdf); !r) return tl::unexpected(r.error());
    return kdf;
}

// Only the shape is checked here; ler_cofre compares formato and versao with the expected values.
tl::expected<Arquivo, std::string> ler_arquivo(std::string_view bytes) {
    auto valor = json::ler(bytes);
    if (!valor) return tl::unexpected(valor.error().texto());
    Arquivo a;
    auto r = json::Registro("Arquivo")
                 .campo("formato", a.formato)
                 .campo("versao", a.versao)
                 .campo("kdf", a.kdf)
                 .campo("nonce", a.nonce)
                 .campo("dados", a.dados)
                 .ler(*valor);
    if (!r) return tl::unexpected(r.error().texto());
    return a;
}

}  // namespace contas

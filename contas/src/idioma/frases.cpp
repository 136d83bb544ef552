/*
 * Builds per-language Fluent message bundles from named resources and answers text lookups with
 * fallback. Frases::construir looks up "<code>/contas.ftl", which is required, and
 * "<code>/catalogo.ftl", which is optional, for each code. It parses them through carregar and
 * stores one bundle per code in pacotes_; the first failure returns a one-line stop text instead.
 * Frases::texto tries the requested language, then IDIOMA_PADRAO, then returns the key itself.
 * FrasesEmbutidas builds the table once from the built-in LOCALES, aborting the process if that
 * fails, and the free functions texto, texto_atual and existe_frase go through FRASES.
 */
#include "contas/idioma/frases.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "contas/fluent/sintaxe.hpp"

namespace contas {
namespace recursos {
// Table of built-in resources and its length; FrasesEmbutidas turns them into the span that
// construir searches.
extern const Recurso LOCALES[];
extern const std::size_t LOCALES_QTD;
}  // namespace recursos

namespace {

constexpr std::string_view RECURSO_CONTAS = "contas.ftl";
constexpr std::string_view RECURSO_CATALOGO = "catalogo.ftl";
// Prefixes of the stop texts; each construir error starts with one of them, followed by the code
// or file at fault.
constexpr std::string_view PARADA_CODIGO = "código de idioma válido";
constexpr std::string_view PARADA_SINTAXE = "erro em locales/";
constexpr std::string_view PARADA_REPETIDAS = "frases repetidas no .ftl";

// Linear search that returns the first resource whose name matches exactly, or null when none
// does; names have the form that nome_recurso builds.
const recursos::Recurso* achar(std::span<const recursos::Recurso> recursos, std::string_view nome) {
    for (const recursos::Recurso& r : recursos) {
        if (r.nome == nome) return &r;
    }
    return nullptr;
}

// Joins items inside brackets, e.g. {"a","b"} gives "[a, b]" and an empty vector gives "[]".
std::string lista(const std::vector<std::string>& itens) {
    std::string s = "[";
    for (std::size_t k = 0; k < itens.size(); ++k) s += (k ? ", " : "") + itens[k];
    return s + "]";
}

// Parses one resource into the bundle; the error is the stop text.
[[nodiscard]] tl::expected<void, std::string> carregar(fluent::Pacote& pacote,
                                                       std::string_view codigo,
                                                       std::string_view arquivo,
                                                       std::string_view ftl) {
    fluent::Recurso recurso = fluent::analisar(ftl);
    if (!recurso.erros.empty()) {
        std::vector<std::string> erros;
        for (const fluent::ErroSintaxe& e : recurso.erros) {
            erros.push_back(std::string(arquivo) + " linha " + std::to_string(e.linha) + ": " +
                            e.descricao);
        }
        return tl::unexpected(std::string(PARADA_SINTAXE) + std::string(codigo) + ": " +
                              lista(erros));
    }
    // The bundle reports message names it already held; any such repetition fails the whole load,
    // with the repeated names listed.
    std::vector<std::string> repetidas = pacote.adicionar(std::move(recurso));
    if (!repetidas.empty()) {
        return tl::unexpected(std::string(PARADA_REPETIDAS) + ": " + std::string(codigo) + "/" +
                              std::string(arquivo) + " " + lista(repetidas));
    }
    return {};
}

// E.g. code "xx" with "contas.ftl" gives "xx/contas.ftl".
std::string nome_recurso(std::string_view codigo, std::string_view arquivo) {
    return std::string(codigo) + "/" + std::string(arquivo);
}

}  // namespace

tl::expected<Frases, std::string> Frases::construir(std::span<const recursos::Recurso> recursos,
                                                    std::span<const CodigoIdioma> codigos) {
    Frases f;
    for (CodigoIdioma codigo : codigos) {
        auto pacote = fluent::Pacote::criar(codigo);
        // An unusable code stops construction before any resource is looked up.
        if (!pacote) return tl::unexpected(std::string(PARADA_CODIGO) + ": " + pacote.error());
        const recursos::Recurso* contas = achar(recursos, nome_recurso(codigo, RECURSO_CONTAS));
        // The accounts resource is mandatory: without it the load fails with the syntax-error
        // prefix and a bracketed note naming the missing file.
        if (!contas) {
            return tl::unexpected(std::string(PARADA_SINTAXE) + std::string(codigo) + ": [" +
                                  std::string(RECURSO_CONTAS) + " ausente]");
        }
        if (auto ok = carregar(*pacote, codigo, RECURSO_CONTAS, contas->bytes); !ok) {
            return tl::unexpected(ok.error());
        }
        // The catalogue's texts may not exist yet for every language.
        if (const recursos::Recurso* catalogo =
                achar(recursos, nome_recurso(codigo, RECURSO_CATALOGO))) {
            if (auto ok = carregar(*pacote, codigo, RECURSO_CATALOGO, catalogo->bytes); !ok) {
                return tl::unexpected(ok.error());
            }
        }
        // insert_or_assign means a code listed twice keeps only the bundle built last.
        f.pacotes_.insert_or_assign(std::string(codigo), std::move(*pacote));
    }
    return f;
}

tl::expected<Frases, std::string> Frases::construir(std::span<const recursos::Recurso> recursos) {
    std::vector<CodigoIdioma> codigos;
    // Builds one bundle for every entry of IDIOMAS, in table order.
    for (const Idioma& i : IDIOMAS) codigos.push_back(i.codigo);
    return construir(recursos, codigos);
}

std::string Frases::texto(std::string_view idioma, std::string_view chave,
                          const ArgumentosFrase& argumentos) const {
    auto tentar = [&](std::string_view codigo) -> std::optional<std::string> {
        auto it = pacotes_.find(codigo);
        if (it == pacotes_.end()) return std::nullopt;
        const fluent::Mensagem* m = it->second.mensagem(chave);
        // A message that exists but has an empty value counts as absent here, so the lookup moves
        // on to the fallback.
        if (!m || m->valor.elementos.empty()) return std::nullopt;
        return it->second.formatar(m->valor, argumentos);
    };
    // Fallback order is the requested language, then IDIOMA_PADRAO, then the key text itself, so a
    // lookup never fails and a missing phrase shows its key.
    if (auto t = tentar(idioma)) return std::move(*t);
    if (auto t = tentar(IDIOMA_PADRAO)) return std::move(*t);
    return std::string(chave);
}

bool Frases::existe_frase(std::string_view idioma, std::string_view chave) const {
    // Unlike texto, this does no fallback and no empty-value check: it is true only when the given
    // language's own bundle holds a message under that key.
    auto it = pacotes_.find(idioma);
    return it != pacotes_.end() && it->second.mensagem(chave) != nullptr;
}

const Frases& FrasesEmbutidas::operator*() const {
    // A function-local static, so the build runs once, on first use, and the language makes
    // concurrent first callers wait for it.
    static const Frases frases = [] {
        auto f = Frases::construir({recursos::LOCALES, recursos::LOCALES_QTD});
        if (!f) {
            // Broken built-in texts are a fault of the build, not of the person.
            std::fprintf(stderr, "%s\n", f.error().c_str());
            std::abort();
        }
        return std::move(*f);
    }();
    return frases;
}

std::string texto(std::string_view idioma, std::string_view chave,
                  const ArgumentosFrase& argumentos) {
    return FRASES->texto(idioma, chave, argumentos);
}

std::string texto_atual(std::string_view chave, const ArgumentosFrase& argumentos) {
    // Reads the current language under its lock on every call, so a change takes effect from the
    // next lookup.
    return texto(idioma_atual(), chave, argumentos);
}

bool existe_frase(std::string_view idioma, std::string_view chave) {
    return FRASES->existe_frase(idioma, chave);
}

}  // namespace contas

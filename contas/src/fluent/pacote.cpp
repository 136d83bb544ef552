// Formatting follows Fluent's resolver: a number selector takes the first
// variant whose key is that number or names its plural category, a text
// selector the variant whose identifier equals it, and anything else the
// default variant.
#include "contas/fluent/pacote.hpp"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace contas::fluent {

// Owns the ICU plural rules. `criar` stores them through a `shared_ptr`, so copies of a `Pacote`
// share one rules object.
struct Pacote::RegrasPlural {
    std::unique_ptr<icu::PluralRules> regras;
};

namespace {

// Whole numbers up to this size are written without a fraction.
constexpr double MAIOR_INTEIRO_EXATO = 9007199254740992.0;  // 2^53

// Finite values within ±2^53 use fixed notation with the shortest round-trip digits, so 3.0 prints
// "3" and 1.5 prints "1.5". Larger or non-finite values use general notation, e.g. 1e20 prints
// "1e+20". A conversion error yields the text "NaN".
std::string escrever_numero(double n) {
    std::array<char, 512> buf{};
    auto formato = std::chars_format::fixed;
    if (!std::isfinite(n) || std::fabs(n) > MAIOR_INTEIRO_EXATO)
        formato = std::chars_format::general;
    auto [fim, erro] = std::to_chars(buf.data(), buf.data() + buf.size(), n, formato);
    if (erro != std::errc()) return "NaN";
    return std::string(buf.data(), fim);
}

// Walks a pattern's elements into the output, resolving variables from the arguments. Each
// argument that is missing is recorded in `erros` when that pointer is given.
class Formatador {
  public:
    Formatador(const Pacote& pacote, const Argumentos& argumentos, std::vector<std::string>* erros)
        : pacote_(pacote), argumentos_(argumentos), erros_(erros) {}

    void escrever(const Padrao& padrao, std::string& saida) {
        for (const Elemento& e : padrao.elementos) {
            if (const auto* t = std::get_if<std::string>(&e)) {
                saida += *t;
            } else if (const auto* v = std::get_if<Variavel>(&e)) {
                if (const Valor* valor = argumento(*v)) {
                    if (const std::string* texto = valor->texto()) {
                        saida += *texto;
                    } else {
                        saida += escrever_numero(*valor->numero());
                    }
                } else {
                    // An unknown variable is written back as "{$nome}", so the gap stays visible
                    // in the output.
                    saida += "{$" + v->nome + "}";
                }
            } else {
                const auto& sel = std::get<Selecao>(e);
                // Recurses into the chosen variant's pattern, which may hold further selections.
                escrever(sel.variantes[escolher(sel)].valor, saida);
            }
        }
    }

  private:
    // Every lookup that fails, whether in text or as a selector, adds one error message.
    const Valor* argumento(const Variavel& v) {
        auto it = argumentos_.find(v.nome);
        if (it != argumentos_.end()) return &it->second;
        if (erros_) erros_->push_back("variável desconhecida: $" + v.nome);
        return nullptr;
    }

    std::size_t escolher(const Selecao& sel) {
        const Valor* valor = argumento(sel.seletor);
        // A missing selector falls back to the default variant; `argumento` has already recorded
        // the error.
        if (!valor) return sel.padrao;
        if (const std::string* texto = valor->texto()) {
            for (std::size_t k = 0; k < sel.variantes.size(); ++k) {
                if (!sel.variantes[k].eh_numero && sel.variantes[k].chave == *texto) return k;
            }
            return sel.padrao;
        }
        // For example, with keys [0], [one] and *[other] in a locale where 1 is "one": n=0 returns
        // index 0 before any category is computed, and n=1 passes [0] and then matches "one" at
        // index 1.
        double n = *valor->numero();
        std::string categoria;  // computed once, only if a key needs it
        bool tem_categoria = false;
        for (std::size_t k = 0; k < sel.variantes.size(); ++k) {
            const Variante& v = sel.variantes[k];
            if (v.eh_numero) {
                if (v.numero == n) return k;
                continue;
            }
            if (!tem_categoria) {
                categoria = pacote_.categoria_plural(n);
                tem_categoria = true;
            }
            if (v.chave == categoria) return k;
        }
        return sel.padrao;
    }

    const Pacote& pacote_;
    const Argumentos& argumentos_;
    std::vector<std::string>* erros_;
};

}  // namespace

// An empty tag is rejected with "etiqueta vazia" even when ICU reports no failure. Other failures
// carry ICU's error name.
tl::expected<Pacote, std::string> Pacote::criar(std::string_view localidade) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale local = icu::Locale::forLanguageTag(
        icu::StringPiece(localidade.data(), static_cast<int32_t>(localidade.size())), status);
    if (U_FAILURE(status) || local.isBogus() || localidade.empty()) {
        return tl::unexpected(std::string(localidade) + ": " +
                              (U_FAILURE(status) ? u_errorName(status) : "etiqueta vazia"));
    }
    auto regras = std::make_shared<RegrasPlural>();
    // `forLocale` returns an owned pointer; `reset` takes it, and a null result is treated as
    // failure.
    regras->regras.reset(icu::PluralRules::forLocale(local, status));
    if (U_FAILURE(status) || !regras->regras) {
        return tl::unexpected(std::string(localidade) + ": " + u_errorName(status));
    }
    Pacote p;
    p.regras_ = std::move(regras);
    return p;
}

// The first definition of an id wins. Later duplicates are left out and their ids returned. The id
// is copied before `emplace` because the same call moves from `m`.
std::vector<std::string> Pacote::adicionar(Recurso recurso) {
    std::vector<std::string> repetidas;
    for (Mensagem& m : recurso.mensagens) {
        if (mensagens_.count(m.id)) {
            repetidas.push_back(m.id);
            continue;
        }
        std::string id = m.id;
        mensagens_.emplace(std::move(id), std::move(m));
    }
    return repetidas;
}

const Mensagem* Pacote::mensagem(std::string_view id) const {
    auto it = mensagens_.find(id);
    return it == mensagens_.end() ? nullptr : &it->second;
}

std::string Pacote::formatar(const Padrao& padrao, const Argumentos& argumentos,
                             std::vector<std::string>* erros) const {
    // Fast path: a pattern that is one plain text is returned at once, without reading the
    // arguments, so no errors are recorded.
    if (padrao.elementos.size() == 1) {
        if (const auto* t = std::get_if<std::string>(&padrao.elementos.front())) return *t;
    }
    std::string saida;
    Formatador(*this, argumentos, erros).escrever(padrao, saida);
    return saida;
}

// Asks ICU for the plural category name, such as "one" or "other", that the variant keys are
// compared with. It relies on `regras_` having been set by `criar`.
std::string Pacote::categoria_plural(double numero) const {
    std::string categoria;
    regras_->regras->select(numero).toUTF8String(categoria);
    return categoria;
}

}  // namespace contas::fluent

// Parser for the FTL subset of contas/fluent.hpp. It follows Fluent's own rules
// for where a pattern ends and how its lines are dedented, so that a resource
// reads the same here as in the screens' Fluent runtime.
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tl/expected.hpp>
#include <utility>
#include <vector>

#include "contas/fluent/sintaxe.hpp"

namespace contas::fluent {
namespace {

constexpr char FIM_LINHA = '\n';
constexpr char ESPACO = ' ';
// At most three `#` start a comment line, as in Fluent's three comment levels.
constexpr std::size_t MAX_CERQUILHAS = 3;
// Characters that end a pattern when they open an indented line: variant keys,
// the default marker, attributes and the end of a select expression.
constexpr std::string_view INICIOS_ESPECIAIS = "}.[*";
// Fluent trims these from the end of a pattern.
constexpr std::string_view BRANCOS_FINAIS = " \n\r";

// The position is an index into the normalized text; `analisar` turns it into a line number.
struct Falha {
    std::size_t pos;
    std::string descricao;
};

template <class T>
using Resultado = tl::expected<T, Falha>;

// ASCII letters only. An identifier, and hence a message, must start with one.
bool eh_letra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool eh_digito(char c) {
    return c >= '0' && c <= '9';
}

// Fluent reads CR LF as one line end inside patterns as well as between entries.
std::string normalizar_fins_de_linha(std::string_view ftl) {
    std::string s;
    s.reserve(ftl.size());
    for (std::size_t k = 0; k < ftl.size(); ++k) {
        if (ftl[k] == '\r' && k + 1 < ftl.size() && ftl[k + 1] == FIM_LINHA) continue;
        s += ftl[k];
    }
    return s;
}

// One piece of a pattern before dedenting: the line breaks and indent that start
// a continuation line are kept apart, so the common indent can be cut from them.
struct Peca {
    enum class Tipo { texto, recuo, expressao } tipo;
    std::string texto;
    std::optional<Elemento> expressao;
};

// Holds the normalized text and a cursor `i_` that every parsing method advances. Each failure
// reports the cursor's position at the moment of failure.
class Analisador {
  public:
    explicit Analisador(std::string_view ftl) : s_(normalizar_fins_de_linha(ftl)) {}

    // Entries are parsed one at a time. A failure records its line and skips ahead, so one bad
    // entry does not stop the rest, and messages parsed before it are kept.
    Recurso analisar() {
        Recurso r;
        while (!fim()) {
            std::size_t inicio = i_;
            auto ok = entrada(r);
            if (!ok) {
                r.erros.push_back({linha_de(ok.error().pos), std::move(ok.error().descricao)});
                pular_para_proxima_entrada(inicio, ok.error().pos);
            }
        }
        return r;
    }

  private:
    bool fim() const { return i_ >= s_.size(); }
    bool em(std::size_t k, char c) const { return k < s_.size() && s_[k] == c; }
    bool atual_eh(char c) const { return em(i_, c); }
    tl::unexpected<Falha> falha(std::string descricao) const {
        return tl::unexpected(Falha{i_, std::move(descricao)});
    }

    // Lines are 1-based: the count of line ends before `pos`, plus one.
    std::size_t linha_de(std::size_t pos) const {
        pos = std::min(pos, s_.size());
        return 1 + static_cast<std::size_t>(std::count(s_.begin(), s_.begin() + pos, FIM_LINHA));
    }

    std::size_t espacos_a_partir(std::size_t k) const {
        std::size_t n = 0;
        while (em(k + n, ESPACO)) ++n;
        return n;
    }
    void pular_espacos() { i_ += espacos_a_partir(i_); }
    void pular_brancos() {
        while (atual_eh(ESPACO) || atual_eh(FIM_LINHA)) ++i_;
    }

    // Resumes at the next line that can begin an entry, never inside the entry
    // that failed.
    void pular_para_proxima_entrada(std::size_t inicio, std::size_t pos) {
        // For example, after a failure deep inside a multi-line entry, the scan restarts from the
        // last line end at or before the failure point, but only if it lies past the entry's
        // start. It then stops after the first line end followed by a letter, "-", "#" or the end
        // of the text, skipping indented and blank lines.
        i_ = std::min(pos, s_.size());
        // When the cursor is at the end, `npos` makes `rfind` search the whole text.
        std::size_t ultima = s_.rfind(FIM_LINHA, i_ == s_.size() ? std::string::npos : i_);
        if (ultima != std::string::npos && ultima > inicio) i_ = ultima;
        while (!fim()) {
            if (s_[i_++] != FIM_LINHA) continue;
            if (fim() || eh_letra(s_[i_]) || s_[i_] == '-' || s_[i_] == '#') break;
        }
    }

    [[nodiscard]] Resultado<void> entrada(Recurso& r) {
        // One entry per call: a blank line is consumed, an indented line is accepted only if
        // blank, "#" starts a comment, "-" (a Fluent term) is refused, and a letter starts a
        // message.
        char c = s_[i_];
        if (c == FIM_LINHA) {
            ++i_;
            return {};
        }
        if (c == ESPACO) {
            pular_espacos();
            if (fim()) return {};
            if (atual_eh(FIM_LINHA)) {
                ++i_;
                return {};
            }
            if (atual_eh('.')) return falha("atributos não são aceitos");
            return falha("linha recuada fora de uma mensagem");
        }
        if (c == '#') return comentario();
        if (c == '-') return falha("termos não são aceitos");
        if (!eh_letra(c)) return falha("início de entrada inesperado");
        auto m = mensagem();
        if (!m) return tl::unexpected(std::move(m.error()));
        r.mensagens.push_back(std::move(*m));
        return {};
    }

    [[nodiscard]] Resultado<void> comentario() {
        std::size_t n = 0;
        while (atual_eh('#')) ++n, ++i_;
        // For example, "####" is refused.
        if (n > MAX_CERQUILHAS) return falha("comentário com mais de três #");
        if (fim()) return {};
        if (atual_eh(FIM_LINHA)) {
            ++i_;
            return {};
        }
        // "#" alone or "# text" is accepted and the text discarded; "#x" is refused.
        if (!atual_eh(ESPACO)) return falha("falta um espaço depois de # no comentário");
        std::size_t fim_linha = s_.find(FIM_LINHA, i_);
        i_ = fim_linha == std::string::npos ? s_.size() : fim_linha + 1;
        return {};
    }

    [[nodiscard]] Resultado<std::string> identificador() {
        if (fim() || !eh_letra(s_[i_])) return falha("identificador esperado");
        std::size_t inicio = i_++;
        // The identifier continues with letters, digits, "_" or "-".
        while (!fim() && (eh_letra(s_[i_]) || eh_digito(s_[i_]) || s_[i_] == '_' || s_[i_] == '-'))
            ++i_;
        return s_.substr(inicio, i_ - inicio);
    }

    [[nodiscard]] Resultado<Mensagem> mensagem() {
        auto id = identificador();
        if (!id) return tl::unexpected(std::move(id.error()));
        pular_espacos();
        if (!atual_eh('=')) return falha("\"=\" esperado depois de \"" + *id + "\"");
        ++i_;
        auto valor = talvez_padrao();
        if (!valor) return tl::unexpected(std::move(valor.error()));
        // The attribute check comes before the empty-value check, so a message with only
        // attributes reports the attributes. The error position moves to the ".", so its line is
        // reported.
        if (auto atributo = inicio_de_atributo()) {
            i_ = *atributo;
            return falha("atributos não são aceitos");
        }
        if (!*valor) return falha("a mensagem \"" + *id + "\" não tem valor");
        // Consumes the line end that closes the message, so the next call starts on a new line.
        if (atual_eh(FIM_LINHA)) ++i_;
        return Mensagem{std::move(*id), std::move(**valor)};
    }

    // Where an attribute of the message that ends here would start, if one follows.
    std::optional<std::size_t> inicio_de_atributo() const {
        std::size_t k = i_;
        while (em(k, ESPACO) || em(k, FIM_LINHA)) ++k;
        if (em(k, '.')) return k;
        return std::nullopt;
    }

    // Whether the line that starts at `k` continues the pattern above it.
    bool continua(std::size_t k) const {
        // A line continues the pattern if, after its spaces, comes "{" (even with no indent), or
        // if it is indented and does not open with "}", ".", "[" or "*". For example, "  [one] x"
        // ends the pattern, and so does an unindented "foo".
        std::size_t n = espacos_a_partir(k);
        if (em(k + n, '{')) return true;
        if (n == 0 || k + n >= s_.size()) return false;
        return INICIOS_ESPECIAIS.find(s_[k + n]) == std::string_view::npos;
    }

    // From a line end: the number of line ends up to the next line that is not
    // blank, and where that line starts (npos when only blanks follow).
    std::pair<std::size_t, std::size_t> espiar_linhas_em_branco(std::size_t k) const {
        // For example, from "\n\n   \n  x" it returns 3 line ends and the start of the "  x" line.
        // Spaces-only lines count only as line ends.
        std::size_t quebras = 0;
        while (em(k, FIM_LINHA)) {
            ++quebras;
            std::size_t linha = k + 1;
            std::size_t depois = linha + espacos_a_partir(linha);
            if (depois >= s_.size()) return {quebras, std::string::npos};
            if (s_[depois] == FIM_LINHA) {
                k = depois;
                continue;
            }
            return {quebras, linha};
        }
        return {quebras, std::string::npos};
    }

    // A pattern that starts on this line or, when this line ends here, on an
    // indented line below; nullopt when there is none.
    [[nodiscard]] Resultado<std::optional<Padrao>> talvez_padrao() {
        // A pattern on the same line as "=" or "]" is parsed inline. Otherwise it must start on a
        // later line that continues; if none does, the cursor stays at the line end and nullopt is
        // returned.
        pular_espacos();
        if (fim()) return std::nullopt;
        if (!atual_eh(FIM_LINHA)) {
            auto p = padrao(false);
            if (!p) return tl::unexpected(std::move(p.error()));
            return std::optional<Padrao>(std::move(*p));
        }
        auto [quebras, linha] = espiar_linhas_em_branco(i_);
        if (linha == std::string::npos || !continua(linha)) return std::nullopt;
        i_ = linha;
        auto p = padrao(true);
        if (!p) return tl::unexpected(std::move(p.error()));
        return std::optional<Padrao>(std::move(*p));
    }

    [[nodiscard]] Resultado<Padrao> padrao(bool em_bloco) {
        std::vector<Peca> pecas;
        // For inline patterns the common indent starts at the maximum, so the first line's text
        // does not count toward it. With no continuation lines, the unused maximum is never
        // applied, because no indent piece exists.
        std::size_t recuo_comum = std::numeric_limits<std::size_t>::max();
        if (em_bloco) {
            std::size_t n = espacos_a_partir(i_);
            i_ += n;
            pecas.push_back({Peca::Tipo::recuo, std::string(n, ESPACO), {}});
            recuo_comum = n;
        }
        while (!fim()) {
            char c = s_[i_];
            if (c == FIM_LINHA) {
                auto [quebras, linha] = espiar_linhas_em_branco(i_);
                // The blank lines counted in `quebras` are kept as line ends; only their spaces
                // are dropped.
                if (linha == std::string::npos || !continua(linha)) break;
                std::size_t n = espacos_a_partir(linha);
                i_ = linha + n;
                // For example, "k =\n    a\n      b" gives the pieces "    ", "a", "\n      ",
                // "b". The common indent is 4, so after cutting, the result is "a\n  b".
                recuo_comum = std::min(recuo_comum, n);
                pecas.push_back({Peca::Tipo::recuo,
                                 std::string(quebras, FIM_LINHA) + std::string(n, ESPACO),
                                 {}});
            } else if (c == '{') {
                ++i_;
                auto e = expressao();
                if (!e) return tl::unexpected(std::move(e.error()));
                pecas.push_back({Peca::Tipo::expressao, {}, std::move(*e)});
            } else if (c == '}') {
                return falha("\"}\" sem \"{\"");
            } else {
                std::size_t inicio = i_;
                while (!fim() && s_[i_] != FIM_LINHA && s_[i_] != '{' && s_[i_] != '}') ++i_;
                pecas.push_back({Peca::Tipo::texto, s_.substr(inicio, i_ - inicio), {}});
            }
        }
        return sem_recuo(std::move(pecas), recuo_comum);
    }

    static Padrao sem_recuo(std::vector<Peca> pecas, std::size_t recuo_comum) {
        Padrao p;
        for (Peca& peca : pecas) {
            if (peca.tipo == Peca::Tipo::expressao) {
                p.elementos.push_back(std::move(*peca.expressao));
                continue;
            }
            if (peca.tipo == Peca::Tipo::recuo) {
                // Every indent piece ends with at least the common indent.
                peca.texto.resize(peca.texto.size() - recuo_comum);
                // An indent cut down to nothing adds no text.
                if (peca.texto.empty()) continue;
            }
            // Adjacent texts are merged, so a finished `Padrao` never holds two text elements in a
            // row.
            if (!p.elementos.empty()) {
                if (auto* anterior = std::get_if<std::string>(&p.elementos.back())) {
                    *anterior += peca.texto;
                    continue;
                }
            }
            p.elementos.emplace_back(std::move(peca.texto));
        }
        // Spaces, line ends and CRs are trimmed only from the final text element, which is dropped
        // if that empties it. For example, "Olá {$n}  " ends with the variable.
        if (!p.elementos.empty()) {
            if (auto* ultimo = std::get_if<std::string>(&p.elementos.back())) {
                std::size_t fim_texto = ultimo->find_last_not_of(BRANCOS_FINAIS);
                ultimo->resize(fim_texto == std::string::npos ? 0 : fim_texto + 1);
                if (ultimo->empty()) p.elementos.pop_back();
            }
        }
        return p;
    }

    // After "{": a variable, or a select expression on a variable, then "}".
    [[nodiscard]] Resultado<Elemento> expressao() {
        // Spaces and line ends are allowed anywhere between the braces.
        pular_brancos();
        if (atual_eh('{')) return falha("placeables aninhados não são aceitos");
        if (!atual_eh('$'))
            return falha(
                "só variáveis são aceitas em placeables (sem literais, referências ou funções)");
        ++i_;
        auto nome = identificador();
        if (!nome) return tl::unexpected(std::move(nome.error()));
        pular_brancos();
        // "->" after the variable turns the expression into a select on that variable.
        if (atual_eh('-') && em(i_ + 1, '>')) {
            i_ += 2;
            auto sel = selecao(Variavel{std::move(*nome)});
            if (!sel) return tl::unexpected(std::move(sel.error()));
            return fechar(Elemento(std::move(*sel)));
        }
        return fechar(Elemento(Variavel{std::move(*nome)}));
    }

    [[nodiscard]] Resultado<Elemento> fechar(Elemento e) {
        pular_brancos();
        if (!atual_eh('}')) return falha("\"}\" esperado");
        ++i_;
        return e;
    }

    [[nodiscard]] Resultado<Selecao> selecao(Variavel seletor) {
        pular_espacos();
        // The variants must start on the line after "->", as in Fluent.
        if (!atual_eh(FIM_LINHA)) return falha("as variantes começam na linha depois de \"->\"");
        // The default index is a placeholder until a "*" variant is seen; the checks below make
        // sure one was.
        Selecao sel{std::move(seletor), {}, 0};
        bool tem_padrao = false;
        pular_brancos();
        while (atual_eh('[') || atual_eh('*')) {
            bool eh_padrao = atual_eh('*');
            if (eh_padrao) {
                if (tem_padrao) return falha("mais de uma variante padrão");
                ++i_;
                if (!atual_eh('[')) return falha("\"[\" esperado depois de \"*\"");
            }
            ++i_;
            auto v = variante();
            if (!v) return tl::unexpected(std::move(v.error()));
            if (eh_padrao) {
                // The default index is recorded before the push, so it equals the new variant's
                // position.
                sel.padrao = sel.variantes.size();
                tem_padrao = true;
            }
            sel.variantes.push_back(std::move(*v));
            // The variant's pattern stops at a line end. The loop then ends at the first line not
            // opening with "[" or "*", normally the "}" that `fechar` consumes.
            if (!fim() && !atual_eh(FIM_LINHA)) return falha("fim de linha esperado");
            pular_brancos();
        }
        if (sel.variantes.empty()) return falha("expressão de seleção sem variantes");
        if (!tem_padrao) return falha("expressão de seleção sem variante padrão \"*\"");
        return sel;
    }

    // After "[": the key, "]" and the variant's pattern.
    [[nodiscard]] Resultado<Variante> variante() {
        Variante v;
        pular_brancos();
        // A key that starts with "-" or a digit is read as a number; any other key must be an
        // identifier.
        if (atual_eh('-') || (!fim() && eh_digito(s_[i_]))) {
            auto n = numero();
            if (!n) return tl::unexpected(std::move(n.error()));
            v.eh_numero = true;
            v.numero = n->first;
            v.chave = std::move(n->second);
        } else {
            auto id = identificador();
            if (!id) return tl::unexpected(std::move(id.error()));
            v.chave = std::move(*id);
        }
        pular_brancos();
        if (!atual_eh(']')) return falha("\"]\" esperado");
        ++i_;
        auto valor = talvez_padrao();
        if (!valor) return tl::unexpected(std::move(valor.error()));
        // For example, "[one]" with nothing after it, and no continuing line below, is refused.
        if (!*valor) return falha("a variante [" + v.chave + "] não tem valor");
        v.valor = std::move(**valor);
        return v;
    }

    // -?[0-9]+(.[0-9]+)?
    [[nodiscard]] Resultado<std::pair<double, std::string>> numero() {
        std::size_t inicio = i_;
        if (atual_eh('-')) ++i_;
        auto digitos = [&] {
            std::size_t antes = i_;
            while (!fim() && eh_digito(s_[i_])) ++i_;
            return i_ > antes;
        };
        // A bare "-" or "1." is refused.
        if (!digitos()) return falha("número inválido");
        if (atual_eh('.')) {
            ++i_;
            if (!digitos()) return falha("número inválido");
        }
        std::string texto = s_.substr(inicio, i_ - inicio);
        double valor = 0;
        // The whole matched text must convert. It is kept as the key, e.g. "1.0" keeps that
        // spelling while matching the number 1.
        auto [fim_num, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
        if (erro != std::errc() || fim_num != texto.data() + texto.size())
            return falha("número inválido");
        return std::pair{valor, std::move(texto)};
    }

    std::string s_;
    std::size_t i_ = 0;
};

}  // namespace

// Parses the whole text in one call. Problems are collected in `Recurso.erros` with their line
// numbers instead of stopping the parse.
Recurso analisar(std::string_view ftl) {
    return Analisador(ftl).analisar();
}

}  // namespace contas::fluent

// The strict reader. Its messages follow the wording that the readers of
// records share ("EOF while parsing a value at line 1 column 0", ...).
#include <string>

#include "contas/comum/utf8.hpp"
#include "contas/json/leitura.hpp"

namespace contas::json {

namespace {

constexpr std::string_view EOF_VALOR = "EOF while parsing a value";
constexpr std::string_view EOF_LISTA = "EOF while parsing a list";
constexpr std::string_view EOF_OBJETO = "EOF while parsing an object";
constexpr std::string_view EOF_TEXTO = "EOF while parsing a string";
constexpr std::string_view ESPERAVA_VALOR = "expected value";
constexpr std::string_view ESPERAVA_IDENT = "expected ident";
constexpr std::string_view ESPERAVA_DOIS_PONTOS = "expected `:`";
constexpr std::string_view ESPERAVA_FIM_LISTA = "expected `,` or `]`";
constexpr std::string_view ESPERAVA_FIM_OBJETO = "expected `,` or `}`";
constexpr std::string_view CHAVE_NAO_TEXTO = "key must be a string";
constexpr std::string_view VIRGULA_FINAL = "trailing comma";
constexpr std::string_view SOBRA = "trailing characters";
constexpr std::string_view NUMERO_INVALIDO = "invalid number";
constexpr std::string_view ESCAPE_INVALIDO = "invalid escape";
constexpr std::string_view CODIGO_INVALIDO = "invalid unicode code point";
constexpr std::string_view CONTROLE =
    "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view SURROGATE_SOLTO = "lone leading surrogate in hex escape";
constexpr std::string_view FIM_ESCAPE = "unexpected end of hex escape";
constexpr std::string_view PROFUNDO = "recursion limit exceeded";

// Recursive-descent reader over t_. i_ is the cursor, and linha_ with inicio_linha_ give a 1-based
// line and column. Each method returns false after falhar has stored the first error in erro_, so
// the whole descent unwinds without further checks.
class Leitor {
  public:
    explicit Leitor(std::string_view t) : t_(t) {}

    tl::expected<Valor, Erro> documento() {
        Valor v;
        if (!valor(v, 0)) return tl::unexpected(std::move(erro_));
        pular_espacos();
        // Whitespace after the document is allowed but anything else is refused, so "1 2" fails
        // with SOBRA at the 2, column 3.
        if (i_ < t_.size()) {
            falhar(SOBRA);
            return tl::unexpected(std::move(erro_));
        }
        return v;
    }

  private:
    bool fim() const { return i_ >= t_.size(); }
    char atual() const { return t_[i_]; }
    // The column is 1-based: the byte at offset inicio_linha_ is column 1.
    Posicao aqui() const { return {linha_, i_ - inicio_linha_ + 1}; }

    bool falhar(std::string_view mensagem) {
        // At the end of the text the position is that of its last byte.
        Posicao p = fim() ? Posicao{linha_, i_ - inicio_linha_} : aqui();
        erro_ = Erro{std::string(mensagem), p};
        return false;
    }

    void pular_espacos() {
        while (!fim()) {
            const char c = atual();
            // Only \n starts a new line; \r is skipped as plain space, so CRLF text counts each
            // line once.
            if (c == '\n') {
                ++i_;
                ++linha_;
                inicio_linha_ = i_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i_;
            } else {
                break;
            }
        }
    }

    bool valor(Valor& v, std::size_t profundidade) {
        pular_espacos();
        if (fim()) return falhar(EOF_VALOR);
        v.posicao = aqui();
        switch (atual()) {
            case 'n':
                if (!palavra("null")) return false;
                v.tipo = Tipo::nulo;
                break;
            case 't':
                if (!palavra("true")) return false;
                v.tipo = Tipo::booleano;
                v.booleano = true;
                break;
            case 'f':
                if (!palavra("false")) return false;
                v.tipo = Tipo::booleano;
                break;
            case '"':
                v.tipo = Tipo::texto;
                if (!texto(v.texto)) return false;
                break;
            case '[':
                v.tipo = Tipo::lista;
                // Each container adds one to the depth, so a top-level list or object is depth 1
                // and the check in lista and objeto allows PROFUNDIDADE_MAXIMA nested levels.
                if (!lista(v, profundidade + 1)) return false;
                break;
            case '{':
                v.tipo = Tipo::objeto;
                if (!objeto(v, profundidade + 1)) return false;
                break;
            default:
                // Only a minus or a digit can start a number; anything else, including a leading +
                // or ., is ESPERAVA_VALOR.
                if (atual() == '-' || (atual() >= '0' && atual() <= '9')) {
                    v.tipo = Tipo::numero;
                    if (!numero(v.texto)) return false;
                    break;
                }
                return falhar(ESPERAVA_VALOR);
        }
        v.fim = {linha_, i_ - inicio_linha_};
        return true;
    }

    // A truncated word fails as EOF and a wrong letter fails as ESPERAVA_IDENT, e.g. "nul" against
    // "nux".
    bool palavra(std::string_view p) {
        for (char c : p) {
            if (fim()) return falhar(EOF_VALOR);
            if (atual() != c) return falhar(ESPERAVA_IDENT);
            ++i_;
        }
        return true;
    }

    bool digito() const { return !fim() && atual() >= '0' && atual() <= '9'; }

    // Checks the JSON number grammar without converting, so no range limit applies here and the
    // lexeme is kept as text. A missing digit after "-", "." or the exponent is EOF at the end of
    // text and NUMERO_INVALIDO otherwise.
    bool numero(std::string& lexema) {
        const std::size_t inicio = i_;
        if (atual() == '-') ++i_;
        if (!digito()) return falhar(fim() ? EOF_VALOR : NUMERO_INVALIDO);
        // A leading zero must stand alone, so "0" and "0.5" pass but "01" fails at its second
        // digit.
        if (atual() == '0') {
            ++i_;
            if (digito()) return falhar(NUMERO_INVALIDO);
        } else {
            while (digito()) ++i_;
        }
        if (!fim() && atual() == '.') {
            ++i_;
            if (!digito()) return falhar(fim() ? EOF_VALOR : NUMERO_INVALIDO);
            while (digito()) ++i_;
        }
        if (!fim() && (atual() == 'e' || atual() == 'E')) {
            ++i_;
            if (!fim() && (atual() == '+' || atual() == '-')) ++i_;
            if (!digito()) return falhar(fim() ? EOF_VALOR : NUMERO_INVALIDO);
            while (digito()) ++i_;
        }
        lexema.assign(t_.substr(inicio, i_ - inicio));
        return true;
    }

    bool hex4(char32_t& u) {
        u = 0;
        for (int k = 0; k < 4; ++k) {
            if (fim()) return falhar(EOF_TEXTO);
            const char c = atual();
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return falhar(ESCAPE_INVALIDO);
            // Digits are taken most significant first, in either letter case, e.g. 00e9 gives
            // 0xE9.
            u = (u << 4) | static_cast<char32_t>(d);
            ++i_;
        }
        return true;
    }

    // Encodes a code point as 1 to 4 UTF-8 bytes chosen by range, e.g. 0xE9 becomes C3 A9.
    static void acrescentar_utf8(std::string& s, char32_t c) {
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    bool escape(std::string& s) {
        if (fim()) return falhar(EOF_TEXTO);
        const char c = atual();
        ++i_;
        switch (c) {
            case '"':
                s.push_back('"');
                return true;
            case '\\':
                s.push_back('\\');
                return true;
            case '/':
                s.push_back('/');
                return true;
            case 'b':
                s.push_back('\b');
                return true;
            case 'f':
                s.push_back('\f');
                return true;
            case 'n':
                s.push_back('\n');
                return true;
            case 'r':
                s.push_back('\r');
                return true;
            case 't':
                s.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                // The cursor steps back so the error points at the character after the backslash.
                --i_;
                return falhar(ESCAPE_INVALIDO);
        }
        char32_t u;
        if (!hex4(u)) return false;
        if (u >= 0xDC00 && u <= 0xDFFF) return falhar(SURROGATE_SOLTO);
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (fim()) return falhar(EOF_TEXTO);
            if (atual() != '\\') return falhar(FIM_ESCAPE);
            ++i_;
            if (fim()) return falhar(EOF_TEXTO);
            if (atual() != 'u') return falhar(FIM_ESCAPE);
            ++i_;
            char32_t baixo;
            if (!hex4(baixo)) return false;
            if (baixo < 0xDC00 || baixo > 0xDFFF) return falhar(SURROGATE_SOLTO);
            // Combines the pair, e.g. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (baixo - 0xDC00);
        }
        acrescentar_utf8(s, u);
        return true;
    }

    bool texto(std::string& s) {
        ++i_;  // the opening quote
        while (true) {
            // Copy a run of plain ASCII at once.
            std::size_t j = i_;
            while (j < t_.size()) {
                const auto b = static_cast<unsigned char>(t_[j]);
                if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) break;
                ++j;
            }
            s.append(t_.substr(i_, j - i_));
            i_ = j;
            // Reaching the end of the text before the closing quote is EOF_TEXTO.
            if (fim()) return falhar(EOF_TEXTO);
            const auto b = static_cast<unsigned char>(atual());
            if (b == '"') {
                ++i_;
                return true;
            }
            if (b == '\\') {
                ++i_;
                if (!escape(s)) return false;
            } else if (b < 0x20) {
                return falhar(CONTROLE);
            } else {
                // Non-ASCII must be well-formed UTF-8 and is copied byte for byte.
                const utf8::Passo p = utf8::proximo(t_, i_);
                if (!p.valido) return falhar(CODIGO_INVALIDO);
                s.append(t_.substr(i_, p.bytes));
                i_ += p.bytes;
            }
        }
    }

    bool lista(Valor& v, std::size_t profundidade) {
        // Checked before the bracket is consumed, so the error points at the opening bracket of
        // the level that is one too deep.
        if (profundidade > PROFUNDIDADE_MAXIMA) return falhar(PROFUNDO);
        ++i_;
        pular_espacos();
        if (fim()) return falhar(EOF_LISTA);
        if (atual() == ']') {
            ++i_;
            return true;
        }
        while (true) {
            Valor item;
            if (!valor(item, profundidade)) return false;
            v.itens.push_back(std::move(item));
            pular_espacos();
            if (fim()) return falhar(EOF_LISTA);
            if (atual() == ']') {
                ++i_;
                return true;
            }
            if (atual() != ',') return falhar(ESPERAVA_FIM_LISTA);
            ++i_;
            pular_espacos();
            // Looked for after each comma, so "[1,]" fails at the ] with VIRGULA_FINAL rather than
            // ESPERAVA_VALOR.
            if (!fim() && atual() == ']') return falhar(VIRGULA_FINAL);
        }
    }

    bool objeto(Valor& v, std::size_t profundidade) {
        if (profundidade > PROFUNDIDADE_MAXIMA) return falhar(PROFUNDO);
        ++i_;
        pular_espacos();
        if (fim()) return falhar(EOF_OBJETO);
        if (atual() == '}') {
            ++i_;
            return true;
        }
        while (true) {
            if (fim()) return falhar(EOF_OBJETO);
            // Keys must be strings, and the member position is that of the key's opening quote.
            if (atual() != '"') return falhar(CHAVE_NAO_TEXTO);
            Membro m;
            m.posicao = aqui();
            if (!texto(m.nome)) return false;
            pular_espacos();
            if (fim()) return falhar(EOF_OBJETO);
            if (atual() != ':') return falhar(ESPERAVA_DOIS_PONTOS);
            ++i_;
            // valor skips whitespace itself, so none needs skipping after the colon here.
            if (!valor(m.valor, profundidade)) return false;
            // Duplicate keys are all kept in order; Valor::membro and normalizar resolve them to
            // the last one.
            v.membros.push_back(std::move(m));
            pular_espacos();
            if (fim()) return falhar(EOF_OBJETO);
            if (atual() == '}') {
                ++i_;
                return true;
            }
            if (atual() != ',') return falhar(ESPERAVA_FIM_OBJETO);
            ++i_;
            pular_espacos();
            if (!fim() && atual() == '}') return falhar(VIRGULA_FINAL);
        }
    }

    // Only a view: the text must outlive the Leitor, though the parsed values copy what they keep.
    std::string_view t_;
    std::size_t i_ = 0;
    std::size_t linha_ = 1;
    std::size_t inicio_linha_ = 0;
    Erro erro_;
};

}  // namespace

tl::expected<Valor, Erro> ler(std::string_view texto) {
    // A fresh reader per call, so no state carries between documents.
    return Leitor(texto).documento();
}

}  // namespace contas::json

// The document tree.
namespace contas::json {

std::string Erro::texto() const {
    if (!posicao) return mensagem;
    return mensagem + " at line " + std::to_string(posicao->linha) + " column " +
           std::to_string(posicao->coluna);
}

const Valor* Valor::membro(std::string_view nome) const {
    // Searches from the back, so with repeated names the last one wins, as in normalizar.
    for (auto m = membros.rbegin(); m != membros.rend(); ++m)
        if (m->nome == nome) return &m->valor;
    return nullptr;
}

bool operator==(const Valor& a, const Valor& b) {
    // Positions are left out, so equal trees read from differently laid-out text compare equal;
    // member order still matters.
    return a.tipo == b.tipo && a.booleano == b.booleano && a.texto == b.texto &&
           a.itens == b.itens && a.membros == b.membros;
}

bool operator==(const Membro& a, const Membro& b) {
    return a.nome == b.nome && a.valor == b.valor;
}

}  // namespace contas::json

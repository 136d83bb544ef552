/*
 * Serialises JSON text, either compact or indented by two spaces per level. acrescentar_texto_json
 * quotes and escapes one string. Escritor appends to the caller's string and keeps a stack of open
 * containers, so each value call writes its own comma and line break first, and each closing call
 * pops the stack. After chave, the next value call writes straight after the colon. valor_json
 * walks a parsed Valor tree through the same calls.
 */
#include "contas/json/escrita.hpp"

#include <charconv>

#include "contas/comum/utf8.hpp"

namespace contas::json {

namespace {

constexpr std::string_view SUBSTITUTO_UTF8 = "\xEF\xBF\xBD";
constexpr std::size_t RECUO = 2;
constexpr char HEX[] = "0123456789abcdef";

}  // namespace

void acrescentar_texto_json(std::string& saida, std::string_view texto) {
    saida.push_back('"');
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto b = static_cast<unsigned char>(texto[i]);
        // Non-ASCII bytes are read as whole UTF-8 sequences: a valid one is copied unchanged, an
        // invalid one is replaced by SUBSTITUTO_UTF8, and i jumps by the length that utf8::proximo
        // reports.
        if (b >= 0x80) {
            const utf8::Passo p = utf8::proximo(texto, i);
            saida.append(p.valido ? texto.substr(i, p.bytes) : SUBSTITUTO_UTF8);
            i += p.bytes;
            continue;
        }
        switch (b) {
            case '"':
                saida.append("\\\"");
                break;
            case '\\':
                saida.append("\\\\");
                break;
            case '\b':
                saida.append("\\b");
                break;
            case '\t':
                saida.append("\\t");
                break;
            case '\n':
                saida.append("\\n");
                break;
            case '\f':
                saida.append("\\f");
                break;
            case '\r':
                saida.append("\\r");
                break;
            default:
                if (b < 0x20) {
                    saida.append("\\u00");
                    saida.push_back(HEX[b >> 4]);
                    saida.push_back(HEX[b & 0xF]);
                } else {
                    saida.push_back(static_cast<char>(b));
                }
        }
        ++i;
    }
    saida.push_back('"');
}

std::string texto_json(std::string_view texto) {
    std::string s;
    // Two extra bytes for the quotes; escapes may still grow the string.
    s.reserve(texto.size() + 2);
    acrescentar_texto_json(s, texto);
    return s;
}

void Escritor::quebra_de_linha() {
    if (forma_ != Forma::indentada) return;
    saida_.push_back('\n');
    // The indent follows the current depth, e.g. a member directly inside one object starts on a
    // new line with two spaces.
    saida_.append(niveis_.size() * RECUO, ' ');
}

void Escritor::antes_de_valor() {
    // A value that follows a key gets no separator, because chave has already placed it.
    if (depois_de_chave_) {
        depois_de_chave_ = false;
        return;
    }
    if (niveis_.empty()) return;
    Nivel& n = niveis_.back();
    // vazio is cleared by the first value, so only later siblings get a comma.
    if (!n.vazio) saida_.push_back(',');
    n.vazio = false;
    quebra_de_linha();
}

Escritor& Escritor::abrir_objeto() {
    antes_de_valor();
    saida_.push_back('{');
    niveis_.push_back({true});
    return *this;
}

Escritor& Escritor::abrir_lista() {
    antes_de_valor();
    saida_.push_back('[');
    niveis_.push_back({false});
    return *this;
}

Escritor& Escritor::fechar_objeto() {
    // The level is popped before the line break so the closing brace sits at the parent's indent,
    // and an empty object closes as "{}" on one line. Traced for indented {"a":1}: "{", newline,
    // two spaces, "a": 1, newline, "}".
    const bool vazio = niveis_.empty() || niveis_.back().vazio;
    if (!niveis_.empty()) niveis_.pop_back();
    if (!vazio) quebra_de_linha();
    saida_.push_back('}');
    return *this;
}

Escritor& Escritor::fechar_lista() {
    const bool vazio = niveis_.empty() || niveis_.back().vazio;
    if (!niveis_.empty()) niveis_.pop_back();
    if (!vazio) quebra_de_linha();
    saida_.push_back(']');
    return *this;
}

Escritor& Escritor::chave(std::string_view nome) {
    antes_de_valor();
    acrescentar_texto_json(saida_, nome);
    saida_.push_back(':');
    if (forma_ == Forma::indentada) saida_.push_back(' ');
    depois_de_chave_ = true;
    return *this;
}

Escritor& Escritor::nulo() {
    antes_de_valor();
    saida_.append("null");
    return *this;
}

Escritor& Escritor::booleano(bool b) {
    antes_de_valor();
    saida_.append(b ? "true" : "false");
    return *this;
}

Escritor& Escritor::texto(std::string_view s) {
    antes_de_valor();
    acrescentar_texto_json(saida_, s);
    return *this;
}

Escritor& Escritor::inteiro(std::uint64_t n) {
    antes_de_valor();
    // 24 chars hold the 20 digits of the largest uint64 and the sign plus 19 digits of an int64,
    // so to_chars cannot run short and ec is ignored.
    char buf[24];
    auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, n);
    (void)ec;
    saida_.append(buf, fim);
    return *this;
}

Escritor& Escritor::inteiro_com_sinal(std::int64_t n) {
    antes_de_valor();
    // Same bound as inteiro: a minus sign plus 19 digits fits.
    char buf[24];
    auto [fim, ec] = std::to_chars(buf, buf + sizeof buf, n);
    (void)ec;
    saida_.append(buf, fim);
    return *this;
}

Escritor& Escritor::valor_json(const Valor& v) {
    switch (v.tipo) {
        case Tipo::nulo:
            return nulo();
        case Tipo::booleano:
            return booleano(v.booleano);
        case Tipo::texto:
            return texto(v.texto);
        case Tipo::numero:
            // Numbers keep the lexeme the reader stored in texto, so they are written back exactly
            // as read, with no conversion.
            antes_de_valor();
            saida_.append(v.texto);
            return *this;
        case Tipo::lista:
            abrir_lista();
            for (const Valor& item : v.itens) valor_json(item);
            return fechar_lista();
        case Tipo::objeto:
            abrir_objeto();
            for (const Membro& m : v.membros) {
                chave(m.nome);
                valor_json(m.valor);
            }
            return fechar_objeto();
    }
    // Reached only for a tipo outside the enumerators.
    return nulo();
}

std::string escrever(const Valor& v) {
    std::string s;
    Escritor(s).valor_json(v);
    return s;
}

}  // namespace contas::json

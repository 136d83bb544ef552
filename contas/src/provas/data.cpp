#include "contas/provas/data.hpp"

#include <array>
#include <cstdint>
#include <cstdio>

#include "contas/comum/utf8.hpp"
#include "contas/provas/cabecalho.hpp"

namespace contas {

namespace {

constexpr std::array<std::string_view, 7> NOMES_DIAS = {"mon", "tue", "wed", "thu",
                                                        "fri", "sat", "sun"};
constexpr std::array<std::string_view, 12> NOMES_MESES = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<std::string_view, 10> ZONAS_NOMEADAS = {"ut",  "gmt", "est", "edt", "cst",
                                                             "cdt", "mst", "mdt", "pst", "pdt"};

class Leitor {
  public:
    explicit Leitor(std::string_view t) : t_(t) {}

    bool fim() const { return i_ == t_.size(); }

    // Folding white space: at least one space or tab when `exigido`.
    bool espacos(bool exigido) {
        std::size_t ini = i_;
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
        return !exigido || i_ > ini;
    }

    bool caractere(char c) {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }

    // Between `minimo` and `maximo` ASCII digits; how many were read goes to `lidos`.
    bool digitos(int minimo, int maximo, int& valor, int& lidos) {
        valor = 0;
        lidos = 0;
        while (lidos < maximo && i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') {
            valor = valor * 10 + (t_[i_] - '0');
            ++i_;
            ++lidos;
        }
        if (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') return false;
        return lidos >= minimo;
    }

    bool digitos(int quantos, int& valor) {
        int lidos = 0;
        return digitos(quantos, quantos, valor, lidos);
    }

    // A run of ASCII letters, lower-cased.
    std::string palavra() {
        std::string p;
        while (i_ < t_.size()) {
            char c = t_[i_];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c < 'a' || c > 'z') break;
            p.push_back(c);
            ++i_;
        }
        return p;
    }

    char olhar() const { return i_ < t_.size() ? t_[i_] : '\0'; }

  private:
    std::string_view t_;
    std::size_t i_ = 0;
};

template <std::size_t N>
int indice_de(const std::array<std::string_view, N>& tabela, std::string_view p) {
    for (std::size_t k = 0; k < N; ++k)
        if (tabela[k] == p) return static_cast<int>(k);
    return -1;
}

bool bissexto(std::int64_t ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int dias_do_mes(std::int64_t ano, int mes) {
    constexpr std::array<int, 12> DIAS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes == 2 && bissexto(ano) ? 29 : DIAS[static_cast<std::size_t>(mes - 1)];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t dias_desde_epoca(std::int64_t ano, int mes, int dia) {
    ano -= mes <= 2;
    const std::int64_t era = (ano >= 0 ? ano : ano - 399) / 400;
    const std::int64_t ano_da_era = ano - era * 400;
    const std::int64_t dia_do_ano = (153 * (mes + (mes > 2 ? -3 : 9)) + 2) / 5 + dia - 1;
    const std::int64_t dia_da_era =
        ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
    return era * 146097 + dia_da_era - 719468;
}

// 0 = Monday ... 6 = Sunday.
int dia_da_semana(std::int64_t ano, int mes, int dia) {
    const std::int64_t d = dias_desde_epoca(ano, mes, dia);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((d % 7) + 7 + 3) % 7);
}

bool ler_zona(Leitor& l) {
    const char sinal = l.olhar();
    if (sinal == '+' || sinal == '-') {
        l.caractere(sinal);
        int hhmm = 0;
        if (!l.digitos(4, hhmm)) return false;
        return hhmm % 100 < 60;
    }
    const std::string nome = l.palavra();
    if (indice_de(ZONAS_NOMEADAS, nome) >= 0) return true;
    // Military zones: every letter but J.
    return nome.size() == 1 && nome[0] != 'j';
}

}  // namespace

std::optional<std::string> ler_data_rfc2822(std::string_view texto) {
    Leitor l(texto);
    l.espacos(false);

    int semana = -1;
    if (l.olhar() < '0' || l.olhar() > '9') {
        semana = indice_de(NOMES_DIAS, l.palavra());
        if (semana < 0) return std::nullopt;
        l.espacos(false);
        if (!l.caractere(',')) return std::nullopt;
        l.espacos(false);
    }

    int dia = 0, lidos = 0;
    if (!l.digitos(1, 2, dia, lidos)) return std::nullopt;
    if (!l.espacos(true)) return std::nullopt;
    const int mes = indice_de(NOMES_MESES, l.palavra()) + 1;
    if (mes == 0) return std::nullopt;
    if (!l.espacos(true)) return std::nullopt;
    int ano_lido = 0;
    if (!l.digitos(2, 4, ano_lido, lidos)) return std::nullopt;
    std::int64_t ano = ano_lido;
    if (lidos == 2) ano += ano_lido < 50 ? 2000 : 1900;
    if (lidos == 3) ano += 1900;
    if (!l.espacos(true)) return std::nullopt;

    int hora = 0, minuto = 0, segundo = 0;
    if (!l.digitos(2, hora) || !l.caractere(':') || !l.digitos(2, minuto)) return std::nullopt;
    if (l.caractere(':') && !l.digitos(2, segundo)) return std::nullopt;
    if (hora > 23 || minuto > 59 || segundo > 60) return std::nullopt;
    if (!l.espacos(true)) return std::nullopt;
    if (!ler_zona(l)) return std::nullopt;
    l.espacos(false);
    if (!l.fim()) return std::nullopt;

    if (dia < 1 || dia > dias_do_mes(ano, mes)) return std::nullopt;
    if (semana >= 0 && semana != dia_da_semana(ano, mes, dia)) return std::nullopt;

    char saida[16];
    std::snprintf(saida, sizeof saida, "%04d-%02d-%02d", static_cast<int>(ano), mes, dia);
    return std::string(saida);
}

std::optional<std::string> data_da_mensagem(std::string_view valor) {
    const std::string decodificado = decodificar_cabecalho(valor);
    std::string_view v = decodificado;
    if (const auto p = v.find(" ("); p != std::string_view::npos) v = v.substr(0, p);
    return ler_data_rfc2822(utf8::aparar(v));
}

}  // namespace contas

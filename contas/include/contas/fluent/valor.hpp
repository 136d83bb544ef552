#pragma once
// The values a caller hands to a message: texts, or numbers that can also pick
// a plural variant.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace contas::fluent {

class Valor {
  public:
    Valor(std::string texto) : valor_(std::move(texto)) {}
    Valor(std::string_view texto) : valor_(std::string(texto)) {}
    Valor(const char* texto) : valor_(std::string(texto)) {}
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) Valor(N numero)
        : valor_(static_cast<double>(numero)) {}

    const std::string* texto() const { return std::get_if<std::string>(&valor_); }
    std::optional<double> numero() const {
        if (const double* n = std::get_if<double>(&valor_)) return *n;
        return std::nullopt;
    }

  private:
    std::variant<std::string, double> valor_;
};

// Named arguments of one message, by variable name without the "$".
using Argumentos = std::map<std::string, Valor, std::less<>>;

}  // namespace contas::fluent

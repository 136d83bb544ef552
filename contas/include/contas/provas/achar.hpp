#pragma once
// The search for one needle in a text, the proof search's own: linear whatever
// the content, and many places at a time where the processor has vector registers.
#include <cstddef>
#include <string_view>

namespace contas::provas_texto {

// The first occurrence of `agulha` in `texto` at or after `de`, or npos; linear
// in the length of both, whatever their content. An empty needle is found at `de`.
std::size_t achar(std::string_view texto, std::string_view agulha, std::size_t de = 0);

// The first occurrence of a lower-case ASCII term where the text holds it with
// its ASCII letters in either case; bytes of 0x80 and above compare as
// themselves. npos when there is none.
std::size_t achar_sem_caixa(std::string_view texto, std::string_view termo);

}  // namespace contas::provas_texto

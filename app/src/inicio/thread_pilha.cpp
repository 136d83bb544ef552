#include "app/inicio/thread_pilha.hpp"

#include <pthread.h>

#include <cstring>

namespace app {
namespace {

void* rodar(void* p) {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
}

}  // namespace

std::string texto_erro_sistema(int codigo) {
    char buf[256] = {};
    // The GNU form may return a static text instead of filling the buffer.
    const char* texto = strerror_r(codigo, buf, sizeof buf);
    return std::string(texto) + " (os error " + std::to_string(codigo) + ")";
}

tl::expected<void, std::string> executar_com_pilha(std::size_t bytes,
                                                   const std::function<void()>& trabalho) {
    pthread_attr_t atributos;
    if (int e = pthread_attr_init(&atributos); e != 0) return tl::unexpected(texto_erro_sistema(e));
    int e = pthread_attr_setstacksize(&atributos, bytes);
    pthread_t thread;
    if (e == 0) {
        e = pthread_create(&thread, &atributos, rodar,
                           const_cast<std::function<void()>*>(&trabalho));
    }
    pthread_attr_destroy(&atributos);
    if (e != 0) return tl::unexpected(texto_erro_sistema(e));
    pthread_join(thread, nullptr);
    return {};
}

}  // namespace app

#pragma once
// Where the shell's events go: the window sends them to its page, the test
// bridge prints them.
#include <string>
#include <string_view>

namespace app {

class EmissorEventos {
  public:
    virtual ~EmissorEventos() = default;
    // `dados` is the compact JSON payload. Called from worker threads; a
    // failure to deliver is the emitter's to swallow.
    virtual void emitir(std::string_view nome, std::string dados) = 0;
};

}  // namespace app

#pragma once
// Events from the back end to the page.
#include <string>
#include <string_view>

namespace app::plataforma {

class Emissor {
  public:
    virtual ~Emissor() = default;
    // Sends the event with its payload (one JSON text) to the page's listeners
    // of that name. Callable from any thread; delivered on the main thread.
    virtual void emitir(std::string_view evento, std::string json) = 0;
};

}  // namespace app::plataforma

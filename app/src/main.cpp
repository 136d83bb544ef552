// The program's entry point. Command-line arguments mean nothing.
#include "app/inicio/inicio.hpp"

int main() {
    return app::iniciar();
}

// The program's entry point. Command-line arguments mean nothing.
#include "inicio.hpp"

int main() {
    return app::iniciar();
}

#include <cstdio>

int main() {
    std::puts("Elemix");
    return 0;
}

#include <cstdio>

int main() {
    std::puts("vexa-game: boot placeholder");
    return 0;
}

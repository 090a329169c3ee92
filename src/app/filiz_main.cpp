#include <fmt/format.h>

int main() {
    fmt::print("filiz {}\n", FILIZ_VERSION);
    return 0;
}

// Program entry of DNK.EXE.

#include <cstdio>

int main() {
    std::puts("Denko Maxidrall: das Spielfenster gibt es in diesem Stand noch nicht.");
    return 0;
}

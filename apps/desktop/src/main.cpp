/*
 * Hands control to `kirv::run` and ends with exit status zero once that returns.
 */
#include "startup/run.h"

int main() {
    kirv::run();
}

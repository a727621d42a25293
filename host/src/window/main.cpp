/*
 * Entry point: the process exit status is whatever run_host returns.
 */
#include "window/host_main.hpp"

int main() { return sorn::run_host(); }

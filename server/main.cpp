// landrix_backend: the local backend the game talks to in development.
//   landrix_backend [--host 127.0.0.1] [--port 8765] [--db FILE] [--token-lifetime SECONDS] [--port-file FILE]
// Port 8765 is where development builds look for it. With --port 0 a free port is chosen; it is
// printed and, with --port-file, written to that file.

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "server/LocalBackend.h"

int main(int argc, char** argv) {
    landrix::backend::LocalBackendSettings settings;
    settings.Port = 8765;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "landrix_backend: " << option << " needs a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        try {
            if (option == "--host") settings.Host = value;
            else if (option == "--port") settings.Port = std::stoi(value);
            else if (option == "--db") settings.DatabasePath = value;
            else if (option == "--token-lifetime") settings.AccessTokenLifetimeSeconds = std::stoll(value);
            else if (option == "--port-file") portFile = value;
            else {
                std::cerr << "landrix_backend: unknown option " << option << "\n";
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "landrix_backend: bad value for " << option << ": " << value << "\n";
            return 2;
        }
    }
    try {
        // The stop signals are taken by sigwait below, never by a handler: blocked before the
        // server's threads start, so they inherit the mask.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        landrix::backend::LocalBackend backend(settings);
        backend.Start();
        std::cout << "landrix_backend listening on " << backend.BaseAddress() << std::endl;
        if (!portFile.empty()) {
            std::ofstream(portFile + ".tmp") << backend.Port() << "\n";
            std::rename((portFile + ".tmp").c_str(), portFile.c_str());
        }
        int received = 0;
        sigwait(&stopSignals, &received);
        backend.Stop();
    } catch (const std::exception& error) {
        std::cerr << "landrix_backend: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

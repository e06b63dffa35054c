// SPDX-FileCopyrightText: 2026 The Corvella developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace corvella::testing {

// The real pbrain-corvella executable on the other end of two pipes, as a
// tournament manager runs it.
class BrainProcess {
public:
    explicit BrainProcess(const std::string& path, std::vector<std::string> arguments = {}) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<char*> argv{const_cast<char*>(path.c_str())};
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        input_ = toChild[1];
        output_ = fromChild[0];
        signal(SIGPIPE, SIG_IGN);
    }

    BrainProcess(const BrainProcess&) = delete;
    BrainProcess& operator=(const BrainProcess&) = delete;

    ~BrainProcess() {
        closeInput();
        if (output_ >= 0) {
            close(output_);
        }
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    bool running() const { return pid_ > 0; }

    bool send(const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(input_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) {
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // How long a reply may take. A newly started process may take many
    // seconds to write its first byte (Wine sets itself up first); every
    // later reply is held to a firm limit.
    static constexpr int FirstReplyMs = 60000;
    static constexpr int ReplyMs = 5000;

    // The next reply line without its line break (LF or CR LF); nullopt when
    // none comes in time or the output closed. After a reply failed to come,
    // every later one fails too: a late line must not pass for the reply to a
    // later command.
    std::optional<std::string> readLine() {
        if (!lost_) {
            if (auto line = nextLine(heardFrom_ ? ReplyMs : FirstReplyMs)) {
                return line;
            }
        }
        lost_ = true;
        return std::nullopt;
    }

    // True when the process writes nothing for `ms` milliseconds; whatever it
    // does write is kept for the next readLine.
    bool silentFor(int ms) { return pending_.empty() && !fill(ms); }

    // Sends a command line and reads one reply.
    std::optional<std::string> ask(const std::string& line) {
        if (!send(line + "\r\n")) {
            return std::nullopt;
        }
        return readLine();
    }

    void closeInput() {
        if (input_ >= 0) {
            close(input_);
            input_ = -1;
        }
    }

    // The exit status once the process has ended; nullopt if it is still
    // running after the time a reply may take (or `timeoutMs`) or was killed
    // by a signal.
    std::optional<int> waitExit() { return waitExit(heardFrom_ ? ReplyMs : FirstReplyMs); }
    std::optional<int> waitExit(int timeoutMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                if (WIFEXITED(status)) {
                    return WEXITSTATUS(status);
                }
                return std::nullopt;
            }
            usleep(1000);
        }
        return std::nullopt;
    }

    // Everything the process wrote that has not been read yet, up to a
    // pause of `pauseMs`.
    std::string unreadOutput(int pauseMs = 100) {
        std::string rest;
        while (const auto line = nextLine(pauseMs)) {
            rest += *line + "\n";
        }
        return rest + pending_;
    }

private:
    // Reads what the process writes into pending_; false when nothing came
    // within `timeoutMs` or the output closed.
    bool fill(int timeoutMs) {
        pollfd p{output_, POLLIN, 0};
        if (poll(&p, 1, timeoutMs) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        heardFrom_ = true;
        pending_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    std::optional<std::string> nextLine(int timeoutMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const std::size_t end = pending_.find('\n');
            if (end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                // A Windows program ends its lines in CR LF.
                if (!line.empty() && line.back() == '\r') {
                    line.pop_back();
                }
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !fill(static_cast<int>(left.count()))) {
                return std::nullopt;
            }
        }
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    bool exited_ = false;
    bool heardFrom_ = false;
    bool lost_ = false;
    std::string pending_;
};

} // namespace corvella::testing

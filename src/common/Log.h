// The run log "log.txt": recreated at each start, one flushed line per message.
#pragma once
#include <string>

class Log {
  public:
    // Recreates "log.txt" in the working directory and writes the start line. Only an
    // earlier log file is ever removed. When the log cannot be written the run goes on
    // without it, and standard error says so once.
    static void open();
    // Appends message, then newlines line ends, then tabs tab characters (which indent the next
    // message).
    static void write(const std::string& message, int tabs, int newlines);
    static void writeLine(const std::string& message) { write(message, 0, 1); }
    // Writes the end line (without a final newline) and closes the file.
    static void close();
    static bool isOpen();

    // "%Y-%m-%d-%H-%M-%S" of the local time.
    static std::string timeStamp();

  private:
    static void flushOrComplain();
};

#pragma once
// Reading a text file by Pascal's rules:
// - a number skips blanks and line ends before it, so it may stand on a later line, and ends at
//   the next blank; at the end of the file it reads as 0 (a short file yields zeros);
// - a text that is not a number where a number is due is an error naming the file and line;
// - a string[n] takes at most n characters and stops at the end of the line;
// - readLn skips the rest of the line.
// Lines end in LF or CR LF.

#include <filesystem>
#include <string>
#include <string_view>

#include "vorta/platform/io_error.h"

namespace vorta {

class TextReader {
public:
    // Throws IoError "File not found" when the file cannot be opened.
    explicit TextReader(const std::filesystem::path& path);
    // Reads text already in memory; `name` stands for the file in messages.
    static TextReader fromText(std::string text, std::string name);

    int readInt();
    double readReal();
    // string[n]: at most n characters, never past the end of the line.
    std::string readString(std::size_t n);
    // The next n characters (fewer at the end of the line) without reading them.
    std::string peekString(std::size_t n) const;
    // A long string: the rest of the line, the line end left unread.
    std::string readRest();
    // One character as it stands; a line end reads as its characters, the end of the file as #26.
    char readChar();
    // Skips to the start of the next line.
    void readLn();
    // The rest of the line, then skips to the next line (Readln of a long string).
    std::string readLine();

    bool eof() const;
    bool eoln() const;
    // Skip blanks (and line ends for seekEof), then eof / eoln.
    bool seekEof();
    bool seekEoln();

    int lineNumber() const { return line_; }
    const std::string& name() const { return name_; }

private:
    TextReader(std::string text, std::string name);
    std::string_view numberToken();
    [[noreturn]] void badNumber(std::string_view token) const;
    bool atLineEnd(std::size_t at) const;

    std::string text_;
    std::string name_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace vorta

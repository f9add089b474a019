/*
 * Holds the whole text in memory and walks it with one position, `pos_`, which the reads move
 * forward and peekString leaves alone. Numbers cross line ends on their way to a token; strings
 * stop before the line end, and readLn or readChar must take it. Every step over an LF also raises
 * `line_`, so error messages can name the line.
 */
#include "vorta/platform/text_reader.h"

#include <fstream>
#include <sstream>

#include "vorta/platform/float_text.h"

namespace vorta {

TextReader::TextReader(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}

TextReader::TextReader(const std::filesystem::path& path) : name_(path.string()) {
    std::ifstream in(path, std::ios::binary);
    // Opening a folder as a stream can succeed on some systems, so that case is tested separately.
    if (!in || std::filesystem::is_directory(path)) throw IoError("File not found: " + name_, name_);
    std::ostringstream all;
    all << in.rdbuf();
    text_ = std::move(all).str();
}

TextReader TextReader::fromText(std::string text, std::string name) { return TextReader(std::move(text), std::move(name)); }

bool TextReader::atLineEnd(std::size_t at) const {
    if (at >= text_.size()) return true;
    char c = text_[at];
    // A CR ends the line only before an LF or at the end of the text; elsewhere it is an ordinary
    // character.
    return c == '\n' || (c == '\r' && (at + 1 >= text_.size() || text_[at + 1] == '\n'));
}

bool TextReader::eof() const { return pos_ >= text_.size(); }
bool TextReader::eoln() const { return atLineEnd(pos_); }

std::string_view TextReader::numberToken() {
    // Counts every control character as blank, CR included. Without the cast, bytes above 127
    // could be negative and be skipped too.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    std::size_t start = pos_;
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') ++pos_;
    // A view into `text_`, empty only when nothing but blanks was left.
    return std::string_view(text_).substr(start, pos_ - start);
}

void TextReader::badNumber(std::string_view token) const {
    std::string message = "Invalid numeric input \"";
    message.append(token).append("\" in ").append(name_).append(", line ").append(std::to_string(line_));
    throw IoError(message, name_, line_);
}

int TextReader::readInt() {
    std::string_view token = numberToken();
    if (token.empty()) return 0;
    int v = 0;
    if (!tryStrToInt(token, v)) badNumber(token);
    return v;
}

double TextReader::readReal() {
    std::string_view token = numberToken();
    if (token.empty()) return 0.0;
    double v = 0;
    if (!tryStrToFloat(token, v)) badNumber(token);
    return v;
}

std::string TextReader::readString(std::size_t n) {
    // Compares the distance covered, not `start + n`, which would overflow when readRest passes
    // npos.
    std::size_t start = pos_;
    while (pos_ - start < n && !atLineEnd(pos_)) ++pos_;
    return text_.substr(start, pos_ - start);
}

std::string TextReader::peekString(std::size_t n) const {
    std::size_t end = pos_;
    while (end - pos_ < n && !atLineEnd(end)) ++end;
    return text_.substr(pos_, end - pos_);
}

std::string TextReader::readRest() { return readString(std::string::npos); }

char TextReader::readChar() {
    // The position stays put, so further calls give the same character.
    if (eof()) return '\x1a';
    char c = text_[pos_++];
    if (c == '\n') ++line_;
    return c;
}

void TextReader::readLn() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    // A last line without LF leaves the position at the end and the line count unchanged.
    if (pos_ < text_.size()) {
        ++pos_;
        ++line_;
    }
}

std::string TextReader::readLine() {
    std::string s = readRest();
    readLn();
    return s;
}

bool TextReader::seekEof() {
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
    }
    return eof();
}

// Leaves a CR alone, so that eoln can see it as part of CR LF.
bool TextReader::seekEoln() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    return eoln();
}

}  // namespace vorta

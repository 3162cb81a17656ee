// The program's texts are code page 932 bytes; the system's W functions take UTF-16. Converting
// with code page 932 explicitly, rather than the system's ANSI code page, keeps the Japanese user
// interface right on Windows of any display language.
#pragma once

#include <string>
#include <string_view>

// The UTF-16 form of a text in the code page, and the code page's form of a UTF-16 text; a
// character the code page cannot hold becomes its default character ("?" for 932).
std::wstring MultiByteToWide(unsigned codePage, std::string_view text);
std::string WideToMultiByte(unsigned codePage, std::wstring_view text);

inline std::wstring Cp932ToWide(std::string_view text) { return MultiByteToWide(932, text); }
inline std::string WideToCp932(std::wstring_view text) { return WideToMultiByte(932, text); }

// The same conversions for names of files, where a stand-in would name another file or none:
// false when a byte forms no character of code page 932, or when a character has no code page
// 932 form of its own ("?" for "Ł", or "e" for "é" as a best fit, would be another name).
bool TryCp932ToWide(std::string_view text, std::wstring& wide);
bool TryWideToCp932(std::wstring_view text, std::string& narrow);

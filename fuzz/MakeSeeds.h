#pragma once
// The seed writer (make_fuzz_seeds), one unit per family of records and files: what the units
// share, and the writers of each family, which main calls in turn.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace seeds {

using Bytes = std::vector<std::uint8_t>;

// Writes one seed as OUT/<harness>/<name>.
void Write(const std::string& harness, const std::string& name, const Bytes& bytes);
void Write(const std::string& harness, const std::string& name, const std::string& text);
Bytes ReadFile(const std::filesystem::path& path);
void Put16(Bytes& b, std::uint16_t v);
void Append(Bytes& b, const Bytes& more);
// A record's place in a harness's list, as its first two bytes.
Bytes Index(std::size_t i);

// MakeSeedsWire.cpp: the TCP stream and the wire records.
void TcpStream();
void WireRecords();
// MakeSeedsWeb.cpp: the web replies, read by the reply and stream harnesses.
void WebReplies();
void WebStream();
// MakeSeedsServer.cpp: what the test server reads and serves.
void ResourceLists();
void PackageControls();
void HttpRequests();
void RoomTables();
void LobbyContents();
// MakeSeedsFiles.cpp: the client's files and texts.
void Tables();
void Bundles(const std::filesystem::path& resources);
void Layouts();
void Formats();
void Texts();
void GemMazeControls();
void CredentialStores();
void FishEditorFiles();

}  // namespace seeds

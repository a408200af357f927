// A catalogue that carries the player's progress: shipped as a JSON text resource (an array of
// objects), kept from the first start on as a working copy in the persistent data directory
// (UTF-8 with a byte-order mark), rewritten whole on every change.
//
// The shipped catalogue decides which entries exist and in which order; the working copy only
// contributes the progress of the entries it shares with it, matched by identity. So a game
// update that ships more entries shows them to a player who already has a working copy, and
// entries it drops are dropped from the copy at its next save. A progress flag set in either
// stays set: progress never goes back.
//
// A working copy that cannot be read, fails the record parser or holds no entry is damaged: it
// is moved aside ("<name>.bad") and the shipped catalogue is used and copied anew. When it
// cannot be moved aside it is kept, and nothing is saved over it in this run.
//
// One member and two calls per catalogue, for example the text hints:
//
//     ProgressCatalogue textTipFile{{.resource = "Jsons/TextTip", .fileName = "/TextTip.json",
//                                    .identityKey = "Id", .progressKeys = {"UnLock"}}};
//     textTipFile.Load(ParseTips, TextTips);   // at start-up
//     textTipFile.Save(WriteTips(TextTips));   // after every unlock
//
// where ParseTips(text, records, error) reads the whole array into records (false, with the
// reason in `error`, when the text is malformed) and WriteTips gives the array's JSON text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ProgressCatalogue {
  public:
    struct Kind {
        // The shipped text resource, such as "Jsons/Level".
        std::string resource;
        // The working copy's name in the persistent data directory, such as "/Level.json".
        std::string fileName;
        // The key that names an entry across versions: "Name" for levels, "Id" otherwise.
        std::string identityKey;
        // The boolean keys the player's progress lives in.
        std::vector<std::string> progressKeys;
    };

    template <class Record>
    using Parser = bool (*)(const std::string& text, std::vector<Record>& records, std::string& error);

    explicit ProgressCatalogue(Kind kind) : kind_(std::move(kind)) {}

    // Reads the catalogue into `records` (see above); false, logged, with `records` untouched
    // when there is no catalogue to read: the shipped one is missing or malformed.
    template <class Record>
    bool Load(Parser<Record> parse, std::vector<Record>& records) {
        const auto check = [parse](const std::string& text, std::string& error) {
            std::vector<Record> ignored;
            return parse(text, ignored, error);
        };
        const std::optional<std::string> text = LoadText(check);
        if (!text) return false;
        std::string error;
        if (parse(*text, records, error)) return true;
        ReportUnreadable(error);
        return false;
    }

    // Replaces the working copy; false, logged, when it was not written.
    bool Save(std::string_view text);

    // The working copy's path, known once Load has run.
    const std::string& FilePath() const { return filePath_; }
    const Kind& GetKind() const { return kind_; }

  private:
    using Check = std::function<bool(const std::string& text, std::string& error)>;

    // The text to parse: the shipped catalogue with the working copy's progress.
    std::optional<std::string> LoadText(const Check& check);
    std::optional<std::string> ReadShipped(const Check& check);
    // The shipped catalogue with the working copy's progress; empty, with the reason in
    // `error`, when the working copy is damaged.
    std::optional<std::string> ReadWithProgress(const std::optional<std::string>& shipped, const Check& check,
                                                std::string& error);
    void ReportUnreadable(const std::string& error) const;

    Kind kind_;
    std::string filePath_;
    // Off when a damaged working copy could not be moved aside: it is never overwritten then.
    bool canSave_ = true;
};

// The shipped catalogue `shipped` with the progress of `saved` (both JSON arrays of objects),
// as JSON text; empty, with the reason in `error`, when either is not such an array or an
// entry's identity or progress has the wrong kind of value.
std::optional<std::string> MergeProgress(const std::string& shipped, const std::string& saved,
                                         const ProgressCatalogue::Kind& kind, std::string& error);

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintor {

// The one object through which every INI-style file of the program is read and written. It keeps
// one file in memory, answers reads from memory, applies writes to memory and writes the whole file
// back on Flush. Every call names the file; naming another file than the cached one first writes
// the cached file back and then loads the other. Section and key names compare without regard to
// case; file paths compare exactly (two names differing in case are two files on Linux).
//
// Writing is crash-safe: Flush writes a temporary file beside the target and renames it over the
// old one, so the old file stays whole when the write fails. The store never creates a file that it
// could not load: a write to such a file (missing, unreadable, not a regular file) changes nothing,
// returns failure, and the next Flush returns false naming it, as it does for changes dropped when
// another file was used before the cached one could be written back. So nothing meant for the disk
// is lost without a failure reported. StartFile is the one way to make a new file: it comes into
// being whole at its first Flush, or not at all.
//
// Files may come from anyone. A file the store cannot read as its own (NotOwnReason) is read but
// never rewritten: its writes are refused and reported like those to a missing file. Lines before
// the first section are kept and written back as they were (followed by an unnamed header "[]"
// once no section is left, so that the file stays one the store rewrites).
class ProfileFile {
  public:
    ProfileFile() = default;
    ~ProfileFile();  // flushes if dirty
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // The value, or the default, copied into buffer: at most size - 1 characters; a value of size
    // characters or more is cut to size - 2. Returns the number of characters placed.
    int GetString(std::string_view section, std::string_view key, std::string_view def,
                  char* buffer, int size, const std::string& file);
    // The same rule as the buffer form with a buffer of bufferSize characters.
    std::string GetString(std::string_view section, std::string_view key, std::string_view def,
                          int bufferSize, const std::string& file);
    int GetInt(std::string_view section, std::string_view key, int def, const std::string& file);
    long GetLong(std::string_view section, std::string_view key, long def, const std::string& file);
    double GetDouble(std::string_view section, std::string_view key, double def,
                     const std::string& file);

    // Writes refuse what the format cannot hold, since it would read back as other keys or
    // sections or not as written, or make a file the store would not rewrite: a line feed, a
    // carriage return or a NUL in a name or value, a section name that is empty or holds "]", a
    // key that holds "=" or starts with "[", a section text holding a carriage return, a NUL or a
    // line that starts with "[". A refused write changes nothing and returns 0 (false for
    // RenameSection).
    //
    // nullptr stands for an absent argument: all three absent flushes (0 when the flush fails), no
    // key deletes the section, no value deletes the key. Otherwise sets the value and returns its
    // length; 0 when the file cannot be loaded.
    int WriteString(const char* section, const char* key, const char* value,
                    const std::string& file);
    int WriteInt(std::string_view section, std::string_view key, int value,
                 const std::string& file);
    int WriteLong(std::string_view section, std::string_view key, long value,
                  const std::string& file);
    // format is one of the program's own printf formats for a double ("%3.2f", "%-12.4f", ...).
    int WriteDouble(std::string_view section, std::string_view key, double value,
                    const char* format, const std::string& file);

    // The whole text of a section, cut like GetString; returns its length, 0 when absent.
    int GetSection(std::string_view section, char* buffer, int size, const std::string& file);
    // The whole text of a section, uncut; empty when absent.
    std::string GetSection(std::string_view section, const std::string& file);
    // The names of the file's sections in their order; empty when it cannot be loaded.
    std::vector<std::string> SectionNames(const std::string& file);
    int WriteSection(std::string_view section, std::string_view text, const std::string& file);
    bool RenameSection(std::string_view oldName, std::string_view newName, const std::string& file);
    bool DeleteSection(std::string_view section, const std::string& file);
    bool DeleteKey(std::string_view section, std::string_view key, const std::string& file);

    // Changes not yet written, or a lost write that no Flush has reported yet.
    bool IsDirty() const { return dirty_ || !lost_.empty(); }
    bool IsLoaded() const { return loaded_; }
    const std::string& FileName() const { return fileName_; }
    // Writes the cached file back when loaded and dirty. True when written or nothing to write;
    // false when it could not be written (the changes stay in memory and dirty), and false once
    // after changes to a file were lost (a write to a file that could not be loaded, or changes
    // the write-back at a switch of files could not save). FailedFile names the file.
    bool Flush();
    // The file of the last Flush that returned false.
    const std::string& FailedFile() const { return failedFile_; }
    // Why the store would not rewrite file, read as it stands (empty when it would, or when the
    // file cannot be read at all): bytes that are not text, lines ended by a carriage return alone,
    // text without any section, or a symbolic link to a file outside the link's own folder.
    std::string NotOwnReason(const std::string& file);
    // The reason of the last Flush that returned false, when the file was refused as not the
    // store's own (empty for a failed write to the disk, or a missing file).
    const std::string& FailedReason() const { return failedReason_; }

    // Makes file the cached one for writing: read when it exists (true when the store may rewrite
    // it), otherwise an empty file held in memory that the next Flush creates. False, and nothing
    // cached, when it cannot be read or is not the store's own.
    bool StartFile(const std::string& file);

    // Lets go of the cached file without writing it, so that a file replaced on disk is read
    // afresh; changes not yet written are dropped, as the caller decided (Flush first to keep
    // them).
    void Release() { Discard(); }

  private:
    struct Section {
        std::string name;  // empty: deleted, skipped when writing
        std::string text;  // lines, each ended by '\n'
    };

    bool UseFile(const std::string& file);
    // The cached file written back when loaded and dirty; false when that failed, with why it was
    // refused (empty for a failed write).
    bool WriteBack(std::string& why);
    // For a delete: makes file the cached one; false when it is not there or not the store's own
    // (noted as lost).
    bool MayChange(const std::string& file);
    // For a write: makes file the cached one, or notes the write as lost and returns false.
    bool UseFileForWrite(const std::string& file);
    // Notes the changes meant for file as lost, with the reason the store refused it.
    void NoteLost(const std::string& file, const std::string& reason);
    bool Load(const std::string& file);
    void Discard();
    int FindSection(std::string_view name) const;
    // The section to read from, after making file the cached one; nullptr when the file is not
    // loaded or the section is absent.
    const Section* ReadableSection(std::string_view section, const std::string& file);
    // The section of that name, created at the end when absent.
    Section& SectionForWrite(std::string_view section);
    // The value of key (valid until the next change); found is false when there is none to read.
    std::string_view FindValue(std::string_view section, std::string_view key, bool& found,
                               const std::string& file);
    // False, changing nothing, for a name or value the format cannot hold.
    bool SetValue(std::string_view section, std::string_view key, std::string_view value,
                  const std::string& file);

    std::string preamble_;  // the lines before the first section, as they were
    std::vector<Section> sections_;
    std::string notOwn_;  // why the cached file is never rewritten; empty when it may be
    bool dirty_ = false;
    bool loaded_ = false;
    std::string fileName_;
    std::string lost_;  // a file whose changes never reached the disk, not yet reported
    std::string lostReason_;
    std::string failedFile_;
    std::string failedReason_;
};

}  // namespace quintor

#pragma once

#include <string>
#include <vector>

namespace Varnel {

// Where a content row came from.
struct SourceLine {
    std::string file;
    int line = 0;  // from 1; 0 for the file as a whole
};

// One finding of the content builder, printed as "file:line: error: [id] message".
struct ContentDiagnostic {
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    SourceLine where;
    std::string id;
    std::string message;

    std::string ToString() const;
};

class ContentDiagnostics {
  public:
    void Error(const SourceLine& where, std::string id, std::string message);
    void Warning(const SourceLine& where, std::string id, std::string message);

    bool HasErrors() const { return _errorCount > 0; }
    int ErrorCount() const { return _errorCount; }
    const std::vector<ContentDiagnostic>& All() const { return _all; }

  private:
    std::vector<ContentDiagnostic> _all;
    int _errorCount = 0;
};

}  // namespace Varnel

// The register's command line: each action's options, the record a command line describes, and
// the register's answers as text, JSON or CSV.
#include "cli/RegisterCommand.h"

#include <pwd.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "cli/OutputTarget.h"
#include "cli/Report.h"
#include "cli/Section.h"
#include "cli/StatisticsSection.h"
#include "i18n/Language.h"
#include "register/RecordCompute.h"
#include "register/RecordCsv.h"
#include "register/RegisterStore.h"
#ifdef TUBEWISE_CLI_CHART
#include "cli/GuiApplication.h"
#include "results/ReportDate.h"
#include "site/SiteReport.h"
#include "site/SiteReportPdf.h"
#endif
#include "site/SiteCsv.h"
#include "site/SiteRecords.h"
#include "site/SiteSummary.h"
#include "site/SiteTexts.h"

namespace tubewise::cli {

namespace {

constexpr int kExitVerifyFailed = 65;  // the register's content, chain or results differ
constexpr int kExitCannotOpen = 66;    // the register cannot be opened or read

struct Options {
    QCommandLineOption db{QStringLiteral("db"),
                          QStringLiteral("The register: a SQLite file or "
                                         "postgresql://user:password@host:port/dbname "
                                         "(default: $TUBEWISE_REGISTER, else the user's data "
                                         "folder)."),
                          QStringLiteral("DB")};
    QCommandLineOption sample{QStringLiteral("sample"), QStringLiteral("The sample's id."),
                              QStringLiteral("ID")};
    QCommandLineOption site{QStringLiteral("site"), QStringLiteral("The sampling point."),
                            QStringLiteral("SITE")};
    QCommandLineOption sampled{QStringLiteral("sampled"),
                               QStringLiteral("When the sample was taken, \"YYYY-MM-DD HH:MM\"."),
                               QStringLiteral("WHEN")};
    QCommandLineOption received{QStringLiteral("received"),
                                QStringLiteral("When the laboratory received it, "
                                               "\"YYYY-MM-DD HH:MM\"."),
                                QStringLiteral("WHEN")};
    QCommandLineOption analyst{QStringLiteral("analyst"), QStringLiteral("The analyst."),
                               QStringLiteral("NAME")};
    QCommandLineOption tray{QStringLiteral("tray"),
                            QStringLiteral("A tray design and its counts, DESIGN:COUNTS "
                                           "(51:K or 97:L:S; also tray51:K, tray97:L,S)."),
                            QStringLiteral("DESIGN:COUNTS")};
    QCommandLineOption dilution{QStringLiteral("dilution"),
                                QStringLiteral("The tray's dilution factor (default 1)."),
                                QStringLiteral("F")};
    QCommandLineOption ci{QStringLiteral("ci"),
                          QStringLiteral("Confidence limits: jarvis (default) or lr."),
                          QStringLiteral("METHOD")};
    QCommandLineOption level{QStringLiteral("level"),
                             QStringLiteral("Two-sided confidence level (default 0.95)."),
                             QStringLiteral("LEVEL")};
    QCommandLineOption record{QStringLiteral("record"), QStringLiteral("The record's number."),
                              QStringLiteral("N")};
    QCommandLineOption reason{QStringLiteral("reason"), QStringLiteral("Why it is corrected."),
                              QStringLiteral("TEXT")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("Only samples taken on or after YYYY-MM-DD."),
                            QStringLiteral("DATE")};
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("Only samples taken on or before YYYY-MM-DD."),
                          QStringLiteral("DATE")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print JSON.")};
    QCommandLineOption out{QStringLiteral("out"), QStringLiteral("The file to write."),
                           QStringLiteral("FILE")};
    QCommandLineOption holding{QStringLiteral("holding-limit"),
                               QStringLiteral("Hours from sampling to receipt beyond which a "
                                              "record is flagged (default 30)."),
                               QStringLiteral("HOURS")};
    QCommandLineOption lang{QStringLiteral("lang"),
                            QStringLiteral("Language of refusal messages: fa (default) or en."),
                            QStringLiteral("LANG")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
};

const char* const kUsage =
    "Usage: tubewise-cli register ACTION [options]\n"
    "  add     --sample ID [--site SITE] [--sampled WHEN] [--received WHEN] [--analyst NAME]\n"
    "          [--ci jarvis|lr] [--level L] (ROW... | --tray DESIGN:COUNTS [--dilution F])\n"
    "  amend   --record N --reason TEXT [the fields of add] [ROW... | --tray DESIGN:COUNTS]\n"
    "  list    [--site SITE] [--sample ID] [--from DATE] [--to DATE] [--json]\n"
    "  history --record N [--json]\n"
    "  verify\n"
    "  export  --out FILE\n"
    "  backup  --out FILE\n"
    "  stats   --site SITE [--from DATE] [--to DATE] [--limit L] [--json]\n"
    "          [--non-detect limit|half] [--rule simple|guarded] [--statistic "
    "single|geomean|p90|p95]\n"
    "          [--report FILE] [--csv FILE] [--rolling DAYS]\n"
    "Every action takes --db DB (a SQLite file or postgresql://user:password@host:port/dbname;\n"
    "default $TUBEWISE_REGISTER, else register.sqlite in the user's data folder) and\n"
    "--holding-limit HOURS (30 by default): a record whose sample waited longer between\n"
    "sampling and receipt is flagged; --lang fa|en gives the refusal messages in Persian (the\n"
    "default) or English.\n"
    "Exit status: 0 done; 2 the series is refused (nothing is added); 64 usage error;\n"
    "65 verify found a record that differs; 66 the register cannot be opened or read;\n"
    "73 the register or an output file cannot be written.\n";

void Say(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

int Usage(const QString& why) {
    Say(stderr, QStringLiteral("tubewise-cli register: ") + why + QStringLiteral("\n\n") +
                    QLatin1String(kUsage));
    return kExitUsage;
}

int Failure(int status, const QString& why) {
    Say(stderr, QStringLiteral("tubewise-cli register: ") + why + QLatin1Char('\n'));
    return status;
}

// Standard output; 73 with the reason when its bytes did not all get through.
int Print(const QByteArray& bytes) {
    NoteStandardOutputUsed();
    const auto size = static_cast<std::size_t>(bytes.size());
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return kExitOk;
    return Failure(kExitCannotCreate,
                   QStringLiteral("cannot write standard output: ") +
                       QString::fromLocal8Bit(std::strerror(errno ? errno : EIO)));
}

QString UserName() {
    for (const char* name : {"USER", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    if (const passwd* entry = ::getpwuid(::getuid())) return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

std::string Std(const QString& text) {
    return text.toStdString();
}

// The holding limit, or a usage error.
std::optional<double> HoldingLimit(const QCommandLineParser& parser, const Options& o,
                                   QString* why) {
    if (!parser.isSet(o.holding)) return reg::kDefaultHoldingLimitHours;
    bool ok = false;
    const double hours = parser.value(o.holding).toDouble(&ok);
    if (!ok || !(hours >= 0) || !std::isfinite(hours)) {
        *why = QStringLiteral("--holding-limit takes hours, not '%1'").arg(parser.value(o.holding));
        return std::nullopt;
    }
    return hours;
}

// Fills the version's fields from the options given; a usage error leaves *why set.
bool ReadFields(const QCommandLineParser& parser, const Options& o, reg::RecordVersion& v,
                QString* why) {
    if (parser.isSet(o.sample)) v.sampleId = Std(parser.value(o.sample));
    if (parser.isSet(o.site)) v.site = Std(parser.value(o.site));
    if (parser.isSet(o.analyst)) v.analyst = Std(parser.value(o.analyst));
    for (const auto& [option, field] :
         {std::pair{&o.sampled, &v.sampledAt}, std::pair{&o.received, &v.receivedAt}}) {
        if (!parser.isSet(*option)) continue;
        const QString value = parser.value(*option).trimmed();
        if (!value.isEmpty() && !reg::ParseDateTimeMinutes(Std(value))) {
            *why = QStringLiteral("--%1 takes \"YYYY-MM-DD HH:MM\", not '%2'")
                       .arg(option->names().first(), value);
            return false;
        }
        *field = Std(value);
    }
    const auto hours = reg::HoldingHours(v);
    if (hours && *hours < 0) {
        *why = QStringLiteral("the sample is received (%1) before it is taken (%2)")
                   .arg(QString::fromStdString(v.receivedAt), QString::fromStdString(v.sampledAt));
        return false;
    }
    return true;
}

// Reads the design and its inputs: ROWs, or --tray with --dilution. `required` false: keeps
// the inputs as they are when neither is given.
bool ReadInputs(const QCommandLineParser& parser, const Options& o, bool required,
                reg::RecordInputs& inputs, QString* why) {
    const QStringList rows = parser.positionalArguments();
    const bool tray = parser.isSet(o.tray);
    if (tray && !rows.isEmpty()) {
        *why = QStringLiteral("give ROWs or --tray, not both");
        return false;
    }
    if (parser.isSet(o.dilution) && !tray) {
        *why = QStringLiteral("--dilution goes with --tray");
        return false;
    }
    const bool statistics = parser.isSet(o.ci) || parser.isSet(o.level);
    if (!tray && rows.isEmpty()) {
        if (required) {
            *why = QStringLiteral("give the series as ROWs VOLUME:POSITIVE:NEGATIVE, or --tray");
            return false;
        }
        if (!statistics) return true;
    }
    const auto options = ReadStatisticsOptions(parser, why);
    if (!options) return false;
    if (parser.isSet(o.ci)) inputs.ciMethod = options->method;
    if (parser.isSet(o.level)) inputs.ciLevel = options->level;
    if (tray) {
        const QString value = parser.value(o.tray);
        const qsizetype colon = value.indexOf(QLatin1Char(':'));
        // "97:L:S" as tubewise-cli --tray takes it, or the stored name "tray97:L,S".
        QString name = value.left(colon);
        if (name == QStringLiteral("51") || name == QStringLiteral("97"))
            name.prepend(QStringLiteral("tray"));
        const auto design = reg::ParseDesign(Std(name));
        if (colon < 0 || !design || *design == reg::Design::Tubes) {
            *why = QStringLiteral("--tray takes 51:K or 97:L:S, not '%1'").arg(value);
            return false;
        }
        // A correction that gives new counts alone keeps the tray's dilution factor.
        double factor = inputs.design == reg::Design::Tubes ? 1 : inputs.dilutionFactor;
        if (parser.isSet(o.dilution)) {
            bool ok = false;
            factor = parser.value(o.dilution).toDouble(&ok);
            if (!ok || !(factor > 0) || !std::isfinite(factor)) {
                *why = QStringLiteral("--dilution takes a factor above 0, not '%1'")
                           .arg(parser.value(o.dilution));
                return false;
            }
        }
        inputs.design = *design;
        inputs.rows.clear();
        inputs.trayCounts = Std(value.mid(colon + 1));
        inputs.dilutionFactor = factor;
    } else if (!rows.isEmpty()) {
        const auto grid = ParseRows(rows, why);
        if (!grid) return false;
        inputs.design = reg::Design::Tubes;
        inputs.rows.assign(grid->begin(), grid->begin() + rows.size());
        inputs.trayCounts.clear();
        inputs.dilutionFactor = 1;
        // The cells are read as the windows read them in this locale, now and when verified.
        inputs.decimalSeparator = Std(QLocale::system().decimalPoint());
    }
    return true;
}

// Records as JSON, written directly: a listing of 100,000 records is written in a fraction
// of the time a document tree of them takes.
class JsonWriter {
  public:
    std::string text;

    void Open(char bracket) {
        Separate();
        text += bracket;
        first_ = true;
    }
    void Close(char bracket) {
        text += bracket;
        first_ = false;
    }
    void Key(std::string_view key) {
        Separate();
        String(key);
        text += ':';
        first_ = true;
    }
    void Value(std::string_view value) {
        Separate();
        String(value);
    }
    void Value(bool flag) {
        Separate();
        text += flag ? "true" : "false";
    }
    void Value(std::int64_t n) {
        Separate();
        text += std::to_string(n);
    }
    // Shortest text that reads back to the same double; null where it is not finite.
    void Value(double x) {
        Separate();
        text += std::isfinite(x) ? reg::NumberText(x) : std::string("null");
    }
    void Value(const std::optional<double>& x) { Value(x ? *x : std::nan("")); }
    void NewLine() { text += '\n'; }
    // Before the next element of an array, on a line of its own.
    void NextLine() {
        Separate();
        text += '\n';
        first_ = true;
    }

  private:
    void Separate() {
        if (!first_) text += ',';
        first_ = false;
    }
    void String(std::string_view value) {
        text += '"';
        for (const char c : value) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (u < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
                text += escaped;
            } else {
                text += c;
            }
        }
        text += '"';
    }
    bool first_ = true;
};

template <typename T>
void Field(JsonWriter& w, std::string_view key, const T& value) {
    w.Key(key);
    w.Value(value);
}

void RecordJson(JsonWriter& w, const reg::RecordVersion& v, double limit) {
    const reg::RecordInputs& in = v.inputs;
    const reg::RecordResults& r = v.results;
    w.Open('{');
    Field(w, "record", static_cast<std::int64_t>(v.record));
    Field(w, "version", static_cast<std::int64_t>(v.version));
    Field(w, "sample_id", std::string_view(v.sampleId));
    Field(w, "site", std::string_view(v.site));
    Field(w, "sampled_at", std::string_view(v.sampledAt));
    Field(w, "received_at", std::string_view(v.receivedAt));
    Field(w, "holding_hours", reg::HoldingHours(v));
    Field(w, "holding_exceeded", reg::HoldingExceeded(v, limit));
    Field(w, "analyst", std::string_view(v.analyst));
    w.Key("inputs");
    w.Open('{');
    Field(w, "design", reg::DesignName(in.design));
    w.Key("rows");
    w.Open('[');
    for (const GridRowTexts& row : in.rows) w.Value(std::string_view(reg::RowText(row)));
    w.Close(']');
    Field(w, "tray_counts", std::string_view(in.trayCounts));
    Field(w, "dilution_factor", in.dilutionFactor);
    Field(w, "decimal_separator", std::string_view(in.decimalSeparator));
    Field(w, "ci_method", stats::CiMethodName(in.ciMethod));
    Field(w, "ci_level", in.ciLevel);
    w.Close('}');
    w.Key("results");
    w.Open('{');
    Field(w, "dilutions", static_cast<std::int64_t>(r.dilutions));
    Field(w, "grid_mpn_per_ml", r.gridMpnPerMl);
    Field(w, "grid_mpn_per_100ml", r.gridMpnPer100Ml);
    Field(w, "grid_lower_bound", r.gridLowerBound);
    Field(w, "max_likelihood", r.maxLikelihood);
    Field(w, "thomas_defined", r.thomasPer100Ml.has_value());
    Field(w, "thomas_per_100ml", r.thomasPer100Ml);
    Field(w, "mle_kind", reg::MleKindName(r.mleKind));
    Field(w, "mle_per_ml", r.mlePerMl);
    Field(w, "mle_infinite", r.mleKind == stats::MleKind::Infinite);
    Field(w, "bias_adjusted_per_ml", r.biasAdjustedPerMl);
    Field(w, "ci_method", stats::CiMethodName(in.ciMethod));
    Field(w, "ci_level", in.ciLevel);
    Field(w, "ci_low_per_ml", r.ciLowPerMl);
    Field(w, "ci_high_per_ml", r.ciHighPerMl);
    Field(w, "rarity_index", r.rarityIndex);
    Field(w, "improbable", r.improbable);
    Field(w, "grid_advice", reg::AdviceName(r.gridAdvice));
    Field(w, "thomas_advice", reg::AdviceName(r.thomasAdvice));
    w.Close('}');
    Field(w, "program_version", std::string_view(v.programVersion));
    Field(w, "saved_at", std::string_view(v.savedAt));
    Field(w, "saved_by", std::string_view(v.savedBy));
    Field(w, "reason", std::string_view(v.reason));
    w.Close('}');
}

// A JSON array, one record a line.
QByteArray JsonArray(const std::vector<const reg::RecordVersion*>& versions, double limit) {
    JsonWriter w;
    w.text.reserve(versions.size() * 1200 + 4);
    w.Open('[');
    for (const reg::RecordVersion* v : versions) {
        w.NextLine();
        RecordJson(w, *v, limit);
    }
    w.NewLine();
    w.Close(']');
    w.NewLine();
    return QByteArray::fromStdString(w.text);
}

QString Figure(double x) {
    return QString::number(x, 'g', 6);
}

// One line of a listing: the record, its sample, its figures and its flags.
QString RecordLine(const reg::RecordVersion& v, double limit) {
    const reg::RecordResults& r = v.results;
    QString exact = r.mlePerMl ? Figure(*r.mlePerMl * 100) : QStringLiteral("infinite");
    QString line = QStringLiteral("%1\tv%2\t%3\t%4\t%5\t%6%7\t%8")
                       .arg(v.record)
                       .arg(v.version)
                       .arg(QString::fromStdString(v.sampleId), QString::fromStdString(v.site),
                            QString::fromStdString(v.sampledAt),
                            r.gridLowerBound ? QStringLiteral(">") : QString(),
                            Figure(r.gridMpnPer100Ml), exact);
    if (reg::HoldingExceeded(v, limit))
        line += QStringLiteral("\tHOLDING TIME EXCEEDED (%1 h)").arg(Figure(*reg::HoldingHours(v)));
    if (r.improbable) line += QStringLiteral("\timprobable pattern");
    if (!v.reason.empty()) line += QStringLiteral("\treason: ") + QString::fromStdString(v.reason);
    return line;
}

const QString kListHeader = QStringLiteral(
    "record\tversion\tsample\tsite\tsampled\tgrid_mpn_per_100ml\texact_mpn_per_100ml\n");

// Only adding a record creates a register; the other actions refuse a file that is not there
// (a mistyped name) rather than answer for an empty register.
std::unique_ptr<reg::RegisterStore> OpenStore(const QCommandLineParser& parser, const Options& o,
                                              QString* error, bool create = false) {
    const QString location =
        parser.isSet(o.db) ? parser.value(o.db) : reg::DefaultRegisterLocation();
    if (!create && !reg::IsServerLocation(location) && !QFileInfo::exists(location)) {
        *error = QStringLiteral("there is no register %1").arg(location);
        return nullptr;
    }
    return reg::RegisterStore::Open(location, error);
}

// The results of a version's inputs; 2 with the refusal told when there are none.
int Compute(reg::RecordVersion& v) {
    auto outcome = reg::ComputeResults(v.inputs);
    if (const auto* refused = std::get_if<reg::ComputeRefusal>(&outcome)) {
        QString line;
        if (refused->row > 0) line += QStringLiteral("row %1: ").arg(refused->row);
        line += QString::fromStdString(refused->title) + QStringLiteral(": ") +
                QString::fromStdString(refused->prompt);
        return Failure(kExitBadInput, line + QStringLiteral("; nothing was added"));
    }
    v.results = std::get<reg::RecordResults>(outcome);
    return kExitOk;
}

void Stamp(reg::RecordVersion& v) {
    v.programVersion = TUBEWISE_VERSION;
    v.savedAt = Std(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    v.savedBy = Std(UserName());
}

// A version that could not be stored still reaches the analyst, with the reason.
int NotStored(const reg::RecordVersion& v, double limit, const QString& why) {
    Say(stderr, QStringLiteral("tubewise-cli register: the record was NOT saved: ") + why +
                    QStringLiteral("\nThe results, to keep by hand:\n") +
                    QString::fromUtf8(JsonArray({&v}, limit)));
    return kExitCannotCreate;
}

int Added(const reg::RecordVersion& v, double limit) {
    QString text = QString::number(v.record) + QLatin1Char('\n') + kListHeader +
                   RecordLine(v, limit) + QLatin1Char('\n');
    return Print(text.toUtf8());
}

int Add(const QCommandLineParser& parser, const Options& o, double limit) {
    if (parser.isSet(o.record) || parser.isSet(o.reason))
        return Usage(QStringLiteral("add makes a new record; --record and --reason go with amend"));
    if (!parser.isSet(o.sample) || parser.value(o.sample).isEmpty())
        return Usage(QStringLiteral("add needs --sample ID"));
    reg::RecordVersion v;
    QString why;
    if (!ReadFields(parser, o, v, &why) || !ReadInputs(parser, o, true, v.inputs, &why))
        return Usage(why);
    if (const int status = Compute(v)) return status;
    Stamp(v);
    auto store = OpenStore(parser, o, &why, true);
    if (!store) return NotStored(v, limit, why);
    const auto stored = store->Add(v, &why);
    if (!stored) return NotStored(v, limit, why);
    return Added(*stored, limit);
}

std::optional<std::int64_t> RecordNumber(const QCommandLineParser& parser, const Options& o,
                                         QString* why) {
    bool ok = false;
    const qint64 n = parser.value(o.record).toLongLong(&ok);
    if (!parser.isSet(o.record) || !ok || n < 1) {
        *why = QStringLiteral("give --record N, a record's number");
        return std::nullopt;
    }
    return n;
}

int Amend(const QCommandLineParser& parser, const Options& o, double limit) {
    QString why;
    const auto record = RecordNumber(parser, o, &why);
    if (!record) return Usage(why);
    const QString reason = parser.value(o.reason).trimmed();
    if (reason.isEmpty()) return Usage(QStringLiteral("a correction needs --reason TEXT"));
    if (parser.isSet(o.sample) && parser.value(o.sample).isEmpty())
        return Usage(QStringLiteral("--sample cannot be emptied"));
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    const auto history = store->History(*record, &why);
    if (!history) return Failure(kExitCannotOpen, why);
    if (history->empty())
        return Usage(
            QStringLiteral("there is no record %1 in %2").arg(*record).arg(store->Location()));
    reg::RecordVersion v = history->back();
    if (!ReadFields(parser, o, v, &why) || !ReadInputs(parser, o, false, v.inputs, &why))
        return Usage(why);
    if (const int status = Compute(v)) return status;
    Stamp(v);
    v.reason = Std(reason);
    const auto stored = store->Amend(*record, v, &why);
    if (!stored) return NotStored(v, limit, why);
    return Added(*stored, limit);
}

int List(const QCommandLineParser& parser, const Options& o, double limit) {
    reg::RecordFilter filter;
    filter.site = Std(parser.value(o.site));
    filter.sampleId = Std(parser.value(o.sample));
    for (const auto& [option, field] :
         {std::pair{&o.from, &filter.from}, std::pair{&o.to, &filter.to}}) {
        const QString value = parser.value(*option);
        if (parser.isSet(*option) && !reg::ParseDateTimeMinutes(Std(value)))
            return Usage(QStringLiteral("--%1 takes YYYY-MM-DD, not '%2'")
                             .arg(option->names().first(), value));
        *field = Std(value);
    }
    QString why;
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    // Written as read, a block at a time: the whole listing is never held at once.
    const bool json = parser.isSet(o.json);
    JsonWriter w;
    if (json) {
        w.Open('[');
    } else {
        w.text = Std(kListHeader);
    }
    int status = kExitOk;
    const bool read = store->VisitLatest(
        [&](const reg::RecordVersion& v) {
            if (!filter.Matches(v)) return true;
            if (json) {
                w.NextLine();
                RecordJson(w, v, limit);
            } else {
                w.text += Std(RecordLine(v, limit)) + '\n';
            }
            if (w.text.size() > (1 << 20)) {
                status = Print(QByteArray::fromStdString(w.text));
                w.text.clear();
            }
            return status == kExitOk;
        },
        &why);
    if (status != kExitOk) return status;
    if (!read) return Failure(kExitCannotOpen, why);
    if (json) w.text += "\n]\n";
    return Print(QByteArray::fromStdString(w.text));
}

int History(const QCommandLineParser& parser, const Options& o, double limit) {
    QString why;
    const auto record = RecordNumber(parser, o, &why);
    if (!record) return Usage(why);
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    const auto versions = store->History(*record, &why);
    if (!versions) return Failure(kExitCannotOpen, why);
    if (versions->empty())
        return Usage(
            QStringLiteral("there is no record %1 in %2").arg(*record).arg(store->Location()));
    if (parser.isSet(o.json)) {
        std::vector<const reg::RecordVersion*> all;
        for (const reg::RecordVersion& v : *versions) all.push_back(&v);
        return Print(JsonArray(all, limit));
    }
    QString text;
    for (const reg::RecordVersion& v : *versions) {
        text +=
            QStringLiteral("version %1, saved %2 by %3%4\n")
                .arg(v.version)
                .arg(QString::fromStdString(v.savedAt), QString::fromStdString(v.savedBy),
                     v.reason.empty() ? QStringLiteral(" (original)")
                                      : QStringLiteral(": ") + QString::fromStdString(v.reason));
        text += QStringLiteral("  ") + RecordLine(v, limit) + QLatin1Char('\n');
    }
    return Print(text.toUtf8());
}

int Verify(const QCommandLineParser& parser, const Options& o) {
    QString why;
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    const reg::VerifyOutcome outcome = store->Verify();
    if (!outcome.intact) {
        if (outcome.badRecord == 0)
            return Failure(kExitVerifyFailed, QStringLiteral("the register ") + outcome.what);
        return Failure(kExitVerifyFailed, QStringLiteral("record %1 differs (version %2): %3")
                                              .arg(outcome.badRecord)
                                              .arg(outcome.badVersion)
                                              .arg(outcome.what));
    }
    return Print(QStringLiteral("intact: %1 records, %2 versions\n")
                     .arg(outcome.records)
                     .arg(outcome.versions)
                     .toUtf8());
}

int Export(const QCommandLineParser& parser, const Options& o, double limit) {
    if (!parser.isSet(o.out)) return Usage(QStringLiteral("export needs --out FILE"));
    QString why;
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    const auto versions = store->AllVersions(&why);
    if (!versions) return Failure(kExitCannotOpen, why);
    std::map<std::int64_t, int> latest;
    for (const reg::RecordVersion& v : *versions) latest[v.record] = v.version;
    std::string csv = reg::ExportHeader() + "\r\n";
    for (const reg::RecordVersion& v : *versions)
        csv += reg::ExportLine(v, latest[v.record] != v.version, limit) + "\r\n";
    const QString failure = WriteOutput(parser.value(o.out), csv);
    if (!failure.isEmpty()) return Failure(kExitCannotCreate, failure);
    return kExitOk;
}

int Backup(const QCommandLineParser& parser, const Options& o) {
    if (!parser.isSet(o.out) || parser.value(o.out).isEmpty() || parser.value(o.out) == "-")
        return Usage(QStringLiteral("backup needs --out FILE, a file"));
    QString why;
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    if (!store->Backup(parser.value(o.out), &why)) return Failure(kExitCannotCreate, why);
    return kExitOk;
}

// --- register stats: a site's samples over a period ---

struct StatsOptions {
    QCommandLineOption limit{QStringLiteral("limit"),
                             QStringLiteral("A limit per 100 mL: the samples above it are counted "
                                            "and the site is judged against it."),
                             QStringLiteral("L")};
    QCommandLineOption nonDetect{QStringLiteral("non-detect"),
                                 QStringLiteral("A sample with every tube negative counts at its "
                                                "detection limit (limit, the default) or half of "
                                                "it (half)."),
                                 QStringLiteral("limit|half")};
    QCommandLineOption rule{QStringLiteral("rule"),
                            QStringLiteral("Decision rule of the verdict: simple (default) or "
                                           "guarded."),
                            QStringLiteral("RULE")};
    QCommandLineOption statistic{QStringLiteral("statistic"),
                                 QStringLiteral("What the limit holds: single (every sample, the "
                                                "default), geomean, p90 or p95."),
                                 QStringLiteral("STATISTIC")};
    QCommandLineOption report{QStringLiteral("report"),
                              QStringLiteral("Write the site report, a one-page PDF, to FILE."),
                              QStringLiteral("FILE")};
    QCommandLineOption csv{QStringLiteral("csv"),
                           QStringLiteral("Write the period's samples as CSV to FILE."),
                           QStringLiteral("FILE")};
    QCommandLineOption rolling{QStringLiteral("rolling"),
                               QStringLiteral("Days of the rolling geometric mean in the chart "
                                              "and the CSV (default 30)."),
                               QStringLiteral("DAYS")};
};

const StatsOptions& Stats() {
    static const StatsOptions options;
    return options;
}

template <typename T>
std::optional<T> OneOf(const QString& value,
                       std::initializer_list<std::pair<const char*, T>> names) {
    for (const auto& [name, item] : names)
        if (value == QLatin1String(name)) return item;
    return std::nullopt;
}

std::string_view RuleName(site::DecisionRule rule) {
    return rule == site::DecisionRule::Guarded ? "guarded" : "simple";
}

std::string_view StatisticKey(site::LimitStatistic statistic) {
    switch (statistic) {
        case site::LimitStatistic::GeometricMean:
            return "geomean";
        case site::LimitStatistic::Percentile90:
            return "p90";
        case site::LimitStatistic::Percentile95:
            return "p95";
        case site::LimitStatistic::SingleSample:
            break;
    }
    return "single";
}

std::string_view VerdictKey(site::Verdict verdict) {
    switch (verdict) {
        case site::Verdict::Complies:
            return "complies";
        case site::Verdict::DoesNotComply:
            return "does_not_comply";
        case site::Verdict::Inconclusive:
            break;
    }
    return "inconclusive";
}

// Each note's name, and the figures it bears on: a censored sample moves the figures computed
// from the counted values, at the end of the range its stand-in lies.
struct NoteKey {
    site::NoteKind kind;
    std::string_view name;
    std::vector<std::string_view> affects;
};

const std::vector<NoteKey>& NoteKeys() {
    static const std::vector<NoteKey> keys = {
        {site::NoteKind::NonDetectsAtDetectionLimit,
         "non_detects_at_detection_limit",
         {"geometric_mean_per_100ml", "percentile_90_per_100ml", "percentile_95_per_100ml",
          "median_per_100ml", "minimum_per_100ml"}},
        {site::NoteKind::NonDetectsAtHalfDetectionLimit,
         "non_detects_at_half_detection_limit",
         {"geometric_mean_per_100ml", "percentile_90_per_100ml", "percentile_95_per_100ml",
          "median_per_100ml", "minimum_per_100ml"}},
        {site::NoteKind::AllPositiveAtHighestFinite,
         "all_positive_at_highest_finite",
         {"geometric_mean_per_100ml", "percentile_90_per_100ml", "percentile_95_per_100ml",
          "median_per_100ml", "maximum_per_100ml"}},
        {site::NoteKind::NotCountable, "not_countable", {"count"}},
        {site::NoteKind::PercentilesNeedTwoSamples,
         "percentiles_need_two_samples",
         {"percentile_90_per_100ml", "percentile_95_per_100ml"}},
        {site::NoteKind::NoSamples, "no_samples", {"count"}},
        {site::NoteKind::EstimateIsLowerBound, "estimate_is_lower_bound", {"conformity"}},
        {site::NoteKind::TooFewForConfidenceLimits,
         "too_few_for_confidence_limits",
         {"conformity"}},
        {site::NoteKind::MeanLimitsFromStudentT, "mean_limits_from_student_t", {"conformity"}},
        {site::NoteKind::PercentileLimitsFromTolerance,
         "percentile_limits_from_tolerance",
         {"conformity"}},
        {site::NoteKind::EachSampleOwnLimits, "each_sample_own_limits", {"conformity"}},
    };
    return keys;
}

void NotesJson(JsonWriter& w, const std::vector<site::Note>& notes) {
    w.Open('[');
    for (const site::Note& note : notes) {
        const auto key = std::find_if(NoteKeys().begin(), NoteKeys().end(),
                                      [&](const NoteKey& k) { return k.kind == note.kind; });
        w.Open('{');
        Field(w, "note", key == NoteKeys().end() ? std::string_view("other") : key->name);
        Field(w, "samples", static_cast<std::int64_t>(note.samples));
        w.Key("affects");
        w.Open('[');
        if (key != NoteKeys().end())
            for (std::string_view figure : key->affects) w.Value(figure);
        w.Close(']');
        Field(w, "text", std::string_view(site::NoteText(note)));
        w.Close('}');
    }
    w.Close(']');
}

std::string TimeText(site::SampleTime time) {
    const site::SampleDay day = site::DayOf(time);
    const std::chrono::year_month_day ymd{day};
    const auto minutes = (time - day).count();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
    return text;
}

std::string_view SampleKindName(site::SampleKind kind) {
    switch (kind) {
        case site::SampleKind::AllNegative:
            return "all_negative";
        case site::SampleKind::AllPositive:
            return "all_positive";
        case site::SampleKind::Finite:
            break;
    }
    return "finite";
}

struct StatsRequest {
    QString site;
    QString from;
    QString to;
    site::SiteSummaryOptions options;
    int notDated = 0;
    int notComputable = 0;
    int rollingDays = 30;
};

void OptionalInt(JsonWriter& w, std::string_view key, const std::optional<int>& n) {
    w.Key(key);
    if (n) {
        w.Value(static_cast<std::int64_t>(*n));
    } else {
        w.Value(std::nan(""));
    }
}

QByteArray StatsJson(const StatsRequest& q, const site::SiteSummary& summary) {
    const site::SiteStatistics& s = summary.statistics;
    const bool half = q.options.nonDetects == site::NonDetectRule::AtHalfDetectionLimit;
    JsonWriter w;
    w.Open('{');
    Field(w, "site", std::string_view(Std(q.site)));
    w.Key("from");
    if (q.from.isEmpty())
        w.Value(std::nan(""));
    else
        w.Value(std::string_view(Std(q.from)));
    w.Key("to");
    if (q.to.isEmpty())
        w.Value(std::nan(""));
    else
        w.Value(std::string_view(Std(q.to)));
    Field(w, "count", static_cast<std::int64_t>(s.count));
    Field(w, "non_detects", static_cast<std::int64_t>(s.nonDetects));
    Field(w, "all_positive", static_cast<std::int64_t>(s.flagged));
    Field(w, "non_detect_rule", std::string_view(half ? "half" : "limit"));
    Field(w, "geometric_mean_per_100ml", s.geometricMeanPer100Ml);
    Field(w, "percentile_90_per_100ml", s.percentile90Per100Ml);
    Field(w, "percentile_95_per_100ml", s.percentile95Per100Ml);
    Field(w, "median_per_100ml", s.medianPer100Ml);
    Field(w, "minimum_per_100ml", s.minimumPer100Ml);
    Field(w, "maximum_per_100ml", s.maximumPer100Ml);
    Field(w, "log10_mean", s.log10Mean);
    Field(w, "log10_standard_deviation", s.log10StandardDeviation);
    Field(w, "limit_per_100ml", q.options.limitPer100Ml);
    OptionalInt(w, "above_limit", s.aboveLimit);
    Field(w, "records_not_dated", static_cast<std::int64_t>(q.notDated));
    Field(w, "records_not_computable", static_cast<std::int64_t>(q.notComputable));
    w.Key("notes");
    NotesJson(w, s.notes);
    w.Key("conformity");
    if (!summary.conformity) {
        w.Value(std::nan(""));
    } else {
        const site::Conformity& c = *summary.conformity;
        w.Open('{');
        Field(w, "statistic", StatisticKey(c.statistic));
        Field(w, "rule", RuleName(c.rule));
        Field(w, "verdict", VerdictKey(c.verdict));
        Field(w, "limit_per_100ml", c.limitPer100Ml);
        Field(w, "samples", static_cast<std::int64_t>(c.samples));
        Field(w, "estimate_per_100ml", c.estimatePer100Ml);
        Field(w, "low_per_100ml", c.lowPer100Ml);
        Field(w, "high_per_100ml", c.highPer100Ml);
        w.Key("statement");
        w.Open('[');
        for (const std::string& line : site::ConformityLines(c, NumberLocale{}))
            w.Value(std::string_view(line));
        w.Close(']');
        w.Key("notes");
        NotesJson(w, c.notes);
        w.Close('}');
    }
    w.Key("samples");
    w.Open('[');
    for (const site::SiteSample& sample : summary.samples) {
        w.NextLine();
        w.Open('{');
        Field(w, "record", static_cast<std::int64_t>(sample.recordNumber));
        Field(w, "sample_id", std::string_view(sample.sampleId));
        Field(w, "sampled_at", std::string_view(TimeText(sample.sampledAt)));
        Field(w, "kind", SampleKindName(sample.kind));
        Field(w, "mle_per_100ml", sample.mlePer100Ml);
        Field(w, "counted_per_100ml", site::CountedValuePer100Ml(sample, q.options.nonDetects));
        Field(w, "detection_limit_per_100ml", sample.detectionLimitPer100Ml);
        w.Close('}');
    }
    w.NewLine();
    w.Close(']');
    w.Close('}');
    w.NewLine();
    return QByteArray::fromStdString(w.text);
}

QString StatsText(const StatsRequest& q, const site::SiteSummary& summary) {
    QString text = QStringLiteral("site: %1\nperiod: %2 .. %3\n")
                       .arg(q.site, q.from.isEmpty() ? QStringLiteral("(first)") : q.from,
                            q.to.isEmpty() ? QStringLiteral("(last)") : q.to);
    if (q.notDated > 0)
        text += QStringLiteral("left out: %1 records without a sampling time\n").arg(q.notDated);
    if (q.notComputable > 0)
        text += QStringLiteral("left out: %1 records whose inputs give no sample\n")
                    .arg(q.notComputable);
    for (const std::string& line : site::StatisticsLines(summary.statistics, NumberLocale{}))
        text += QString::fromStdString(line) + QLatin1Char('\n');
    if (summary.conformity)
        for (const std::string& line : site::ConformityLines(*summary.conformity, NumberLocale{}))
            text += QString::fromStdString(line) + QLatin1Char('\n');
    return text;
}

// The request a command line describes, or a usage error in *why.
std::optional<StatsRequest> ReadStatsRequest(const QCommandLineParser& parser, const Options& o,
                                             QString* why) {
    const StatsOptions& so = Stats();
    StatsRequest q;
    q.site = parser.value(o.site);
    if (!parser.isSet(o.site) || q.site.isEmpty()) {
        *why = QStringLiteral("stats needs --site SITE");
        return std::nullopt;
    }
    site::DateRange range;
    for (const auto& [option, text, day] :
         {std::tuple{&o.from, &q.from, &range.first}, std::tuple{&o.to, &q.to, &range.last}}) {
        if (!parser.isSet(*option)) continue;
        *text = parser.value(*option).trimmed();
        const auto minutes = reg::ParseDateTimeMinutes(Std(*text));
        if (!minutes) {
            *why = QStringLiteral("--%1 takes YYYY-MM-DD, not '%2'")
                       .arg(option->names().first(), *text);
            return std::nullopt;
        }
        *day = site::DayOf(site::SampleTime{std::chrono::minutes{*minutes}});
    }
    if (range.first && range.last && *range.first > *range.last) {
        *why = QStringLiteral("--from %1 is after --to %2").arg(q.from, q.to);
        return std::nullopt;
    }
    q.options.period = range;
    if (parser.isSet(so.limit)) {
        bool ok = false;
        const double limit = parser.value(so.limit).toDouble(&ok);
        if (!ok || !(limit > 0) || !std::isfinite(limit)) {
            *why = QStringLiteral("--limit takes a figure per 100 mL above 0, not '%1'")
                       .arg(parser.value(so.limit));
            return std::nullopt;
        }
        q.options.limitPer100Ml = limit;
    } else if (parser.isSet(so.rule) || parser.isSet(so.statistic)) {
        *why = QStringLiteral("--rule and --statistic go with --limit");
        return std::nullopt;
    }
    if (parser.isSet(so.nonDetect)) {
        const auto rule = OneOf<site::NonDetectRule>(
            parser.value(so.nonDetect), {{"limit", site::NonDetectRule::AtDetectionLimit},
                                         {"half", site::NonDetectRule::AtHalfDetectionLimit}});
        if (!rule) {
            *why = QStringLiteral("--non-detect takes limit or half, not '%1'")
                       .arg(parser.value(so.nonDetect));
            return std::nullopt;
        }
        q.options.nonDetects = *rule;
    }
    if (parser.isSet(so.rule)) {
        const auto rule = OneOf<site::DecisionRule>(
            parser.value(so.rule), {{"simple", site::DecisionRule::SimpleAcceptance},
                                    {"guarded", site::DecisionRule::Guarded}});
        if (!rule) {
            *why = QStringLiteral("--rule takes simple or guarded, not '%1'")
                       .arg(parser.value(so.rule));
            return std::nullopt;
        }
        q.options.rule = *rule;
    }
    if (parser.isSet(so.rolling)) {
        bool ok = false;
        q.rollingDays = parser.value(so.rolling).toInt(&ok);
        if (!ok || q.rollingDays < 1) {
            *why = QStringLiteral("--rolling takes a number of days, 1 or more, not '%1'")
                       .arg(parser.value(so.rolling));
            return std::nullopt;
        }
    }
#ifndef TUBEWISE_CLI_CHART
    if (parser.isSet(so.report)) {
        *why = QStringLiteral("this build draws no pictures: --report is not available");
        return std::nullopt;
    }
#endif
    if (parser.isSet(so.statistic)) {
        const auto statistic = OneOf<site::LimitStatistic>(
            parser.value(so.statistic), {{"single", site::LimitStatistic::SingleSample},
                                         {"geomean", site::LimitStatistic::GeometricMean},
                                         {"p90", site::LimitStatistic::Percentile90},
                                         {"p95", site::LimitStatistic::Percentile95}});
        if (!statistic) {
            *why = QStringLiteral("--statistic takes single, geomean, p90 or p95, not '%1'")
                       .arg(parser.value(so.statistic));
            return std::nullopt;
        }
        q.options.statistic = *statistic;
    }
    return q;
}

// The CSV and the report the command line asks for; the reason when one cannot be written.
QString WriteSiteFiles(const QCommandLineParser& parser, const StatsRequest& q,
                       const site::SiteSummary& summary) {
    const StatsOptions& so = Stats();
    if (parser.isSet(so.csv)) {
        site::SiteCsvOptions options;
        options.nonDetects = q.options.nonDetects;
        options.limitPer100Ml = q.options.limitPer100Ml;
        options.rollingDays = q.rollingDays;
        const QString failure =
            WriteOutput(parser.value(so.csv), site::SiteCsv(summary.samples, options));
        if (!failure.isEmpty()) return failure;
    }
#ifdef TUBEWISE_CLI_CHART
    if (parser.isSet(so.report)) {
        site::SiteReportHeader header{Std(q.site), Std(q.from), Std(q.to),
                                      ReportDateText(QDate::currentDate().toString(Qt::ISODate))};
        const SampleReport report = site::ComposeSiteReport(header, summary, NumberLocale{});
        site::SiteChartOptions chart;
        chart.siteName = Std(q.site);
        chart.nonDetects = q.options.nonDetects;
        chart.limitPer100Ml = q.options.limitPer100Ml;
        chart.rollingDays = q.rollingDays;
        QString reason;
        if (!site::SaveSiteReportPdf(report, site::DescribeSiteChart(summary.samples, chart),
                                     parser.value(so.report), &reason))
            return QStringLiteral("cannot write the report %1: %2")
                .arg(parser.value(so.report), reason);
    }
#endif
    return {};
}

int SiteStats(const QCommandLineParser& parser, const Options& o) {
    QString why;
    auto request = ReadStatsRequest(parser, o, &why);
    if (!request) return Usage(why);
    auto store = OpenStore(parser, o, &why);
    if (!store) return Failure(kExitCannotOpen, why);
    const std::string site = Std(request->site);
    reg::RecordFilter filter;
    filter.site = site;  // asked of the database
    const auto versions = store->LatestMatching(filter, &why);
    if (!versions) return Failure(kExitCannotOpen, why);
    const site::SiteRecords records = site::SiteSamplesOf(*versions, site);
    request->notDated = records.notDated;
    request->notComputable = records.notComputable;
    const site::SiteSummary summary = site::SummariseSite(records.samples, request->options);
    if (const QString failure = WriteSiteFiles(parser, *request, summary); !failure.isEmpty())
        return Failure(kExitCannotCreate, failure);
    if (parser.isSet(o.json)) return Print(StatsJson(*request, summary));
    return Print(StatsText(*request, summary).toUtf8());
}

// Drawing the site report's chart needs a GUI application, off screen.
std::unique_ptr<QCoreApplication> MakeApplication(bool draws, int& argc, char** argv) {
#ifdef TUBEWISE_CLI_CHART
    if (draws) return OffscreenGuiApplication(argc, argv);
#else
    (void)draws;
#endif
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

int RunRegisterCommand(int& argc, char** argv) {
    const Options o;
    const QString action = argc > 2 && argv[2] ? QString::fromLocal8Bit(argv[2]) : QString();
    const std::map<QString, QList<QCommandLineOption>> actions = {
        {QStringLiteral("add"),
         {o.sample, o.site, o.sampled, o.received, o.analyst, o.tray, o.dilution, o.ci, o.level,
          o.record, o.reason}},
        {QStringLiteral("amend"),
         {o.record, o.reason, o.sample, o.site, o.sampled, o.received, o.analyst, o.tray,
          o.dilution, o.ci, o.level}},
        {QStringLiteral("list"), {o.site, o.sample, o.from, o.to, o.json}},
        {QStringLiteral("history"), {o.record, o.json}},
        {QStringLiteral("verify"), {}},
        {QStringLiteral("export"), {o.out}},
        {QStringLiteral("backup"), {o.out}},
        {QStringLiteral("stats"),
         {o.site, o.from, o.to, o.json, Stats().limit, Stats().nonDetect, Stats().rule,
          Stats().statistic, Stats().report, Stats().csv, Stats().rolling}},
    };
    if (action == QStringLiteral("-h") || action == QStringLiteral("--help"))
        return Print(QByteArray(kUsage));
    const auto found = actions.find(action);
    if (found == actions.end())
        return Usage(action.isEmpty() ? QStringLiteral("give an action")
                                      : QStringLiteral("unknown action '%1'").arg(action));

    QStringList arguments{QStringLiteral("tubewise-cli register ") + action};
    for (int i = 3; i < argc && argv[i]; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser.addOptions(found->second);
    parser.addOptions({o.db, o.holding, o.lang, o.help});
    if (!parser.parse(arguments)) return Usage(parser.errorText());
    if (parser.isSet(o.help)) return Print(QByteArray(kUsage));
    const bool takesRows = action == QStringLiteral("add") || action == QStringLiteral("amend");
    if (!takesRows && !parser.positionalArguments().isEmpty())
        return Usage(QStringLiteral("%1 takes no arguments besides its options").arg(action));
    QString why;
    const auto limit = HoldingLimit(parser, o, &why);
    if (!limit) return Usage(why);
    const auto language = parser.isSet(o.lang) ? LanguageFromCode(parser.value(o.lang))
                                               : std::optional<Language>(Language::Persian);
    if (!language)
        return Usage(QStringLiteral("--lang takes fa or en, not '%1'").arg(parser.value(o.lang)));

    const auto app = MakeApplication(
        action == QStringLiteral("stats") && parser.isSet(Stats().report), argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tubewise"));
    if (!UseLanguage(*language))
        return Failure(kExitSoftware, QStringLiteral("the English translations are missing"));

    if (action == QStringLiteral("add")) return Add(parser, o, *limit);
    if (action == QStringLiteral("amend")) return Amend(parser, o, *limit);
    if (action == QStringLiteral("list")) return List(parser, o, *limit);
    if (action == QStringLiteral("history")) return History(parser, o, *limit);
    if (action == QStringLiteral("verify")) return Verify(parser, o);
    if (action == QStringLiteral("export")) return Export(parser, o, *limit);
    if (action == QStringLiteral("stats")) return SiteStats(parser, o);
    return Backup(parser, o);
}

}  // namespace tubewise::cli

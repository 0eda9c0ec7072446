// The QQ red-packet records page's set-up and clearing.
#include "pages/packet/ranking_records/ranking_records_setup.h"

#include "pages/packet/packet_avatar.h"
#include "pages/packet/packet_money.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_editor.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"

namespace kelvora::pages {

using namespace ranking_records;

namespace {

constexpr int kSampleRecords = 10;
const QString kSampleName = QStringLiteral("Kelvora");
const QString kSampleDate = QStringLiteral("2017-01-01 12:00:00");

// A control that already exists keeps its text, so entering the page again never overwrites what
// the user typed.
void declareText(core::Form& form, const QString& name, const QString& text)
{
    if (!form.contains(name))
        form.setText(name, text);
}

} // namespace

void declareRankingRecordsEditor(core::Form& form)
{
    declareText(form, kUserName, kSampleName);
    declareText(form, kPacketCount, QStringLiteral("100"));
    declareText(form, kTotal, QStringLiteral("1314.00"));
    declareText(form, kYear, QStringLiteral("2017"));
    declareText(form, kRecordName, kSampleName);
    declareText(form, kRecordDate, kSampleDate);
    declareText(form, kRecordAmount, QStringLiteral("13.14"));
    // The received tab becomes the default only when neither tab control exists yet, which keeps a
    // choice already made.
    if (!form.contains(kReceivedView) && !form.contains(kSentView))
        form.checkRadio(kReceivedView, kViews);
    form.declare({kUserIcon, kRecordList});
}

void setUpRankingRecordsPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareRankingRecordsEditor(form);
    auto& records = rankingRecordsLists(workspace).records;
    QStringList amounts;
    for (int i = 0; i < kSampleRecords; ++i) {
        // A random draw of 1314 becomes 13.14, written back as money text. The same text goes into
        // the record and into the list that is summed.
        const QString amount = packet::moneyText(workspace.random.between(1, 5000) / 100.0);
        amounts.push_back(amount);
        records.push_back({kSampleName, kSampleDate, amount});
    }
    packet::randomAvatar(workspace, kUserIcon);
    // The total is the float sum of only the ten amounts made here. The packet count below counts
    // every record in the list, including any already there.
    form.setText(kTotal, packet::moneyText(packet::sumAmounts(amounts)));
    form.setText(kPacketCount, QString::number(records.size()));
    // The list view is rebuilt last so its rows include the records appended above.
    refreshRecordList(workspace);
}

void clearRankingRecordsLists(screen::Workspace& workspace)
{
    // Only the records are dropped; the form's texts, tab and avatar are left as they are.
    rankingRecordsLists(workspace).records.clear();
}

} // namespace kelvora::pages

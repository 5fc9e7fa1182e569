// Publishing and auditing the stored drawing of a document (commands 32873 and 32874): the
// drawing's TBX_File row, its template sheet's JqTemplete row, the style's JqBasicStyle row
// and the design task's MarketAnalysis counters, in one transaction per command, with the
// edit-log row and the document's paper state after the commit.
#pragma once

class CSketchloomDoc;

namespace DrawingRelease {

// Publishes, or cancels the publishing of a published drawing; none: the document is empty.
void OnPublish(CSketchloomDoc *document);
// Audits a published drawing, or cancels the audit of an audited one.
void OnAudit(CSketchloomDoc *document);

} // namespace DrawingRelease

// Comment drafts are keyed by the recording they belong to and the part of its page that opened them, so that a
// draft can be matched to its recording after the page is gone.

/** The draft key of a part of a recording's page (`new-comment`, `notes`, or a listed comment's key). */
export const commentDraftKey = (recordId: string, part: string): string => `${recordId}:${part}`;

/** The recording a draft key belongs to: record ids are a type and a key joined by one colon. */
export function recordOfDraftKey(draftKey: string): string {
  const [type = '', key = ''] = draftKey.split(':');
  return `${type}:${key}`;
}

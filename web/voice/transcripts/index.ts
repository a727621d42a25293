// Transcripts of recordings: the body format a transcription service writes and how corrections apply to it.
// Nothing in this document starts a transcription; transcripts arrive with restored data.

export {
  MAX_TRANSCRIPT_CHARACTERS,
  parseSegmentLine,
  parseSegments,
  segmentTime,
  shownText,
  speakerName,
  writeSegments,
  type Correction,
  type Segment,
  type Speaker,
} from './transcript-body';

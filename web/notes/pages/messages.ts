// Texts shared by the operations and the views, kept apart so that views do not load the operation chunk.

export const DAILY_NAMED_BY_DATE = 'Daily notes are named by their date.';

// The voice page's welcome when no recording is open.

export interface Welcome {
  readonly heading: string;
  readonly line: string;
}

export const WELCOME_NOTE = 'Audio and comments stay encrypted on this device.';

export function welcomeFor(live: boolean, hasRecordings: boolean): Welcome {
  if (live)
    return {
      heading: 'A little room to think.',
      line: 'Add a quick comment to remember a moment as you record.',
    };
  if (hasRecordings)
    return {
      heading: 'Listen a little closer.',
      line: 'Choose a recording to listen or add a comment at any moment.',
    };
  return {
    heading: 'A thought worth keeping.',
    line: 'Press Record and let it out. You can give it a name later.',
  };
}

// A folder's role names what it is for. A locked folder with a role explains itself with the role's message.

export const ROLE_MESSAGES: Readonly<Record<string, string>> = {
  daily: 'Daily notes live here.',
  inbox: 'Captures land here.',
  meetings: 'Meeting notes land here.',
  places: 'Place notes live here.',
  projects: 'Project notes live here.',
  people: 'Person pages live here.',
  orgs: 'Organization pages live here.',
  'wiki-places': 'Place pages live here.',
  'wiki-projects': 'Project pages live here.',
  topics: 'New wiki pages land here.',
  corrections: 'Your corrections to the wiki live here.',
};

/** The message of a role, or undefined for an unknown one. */
export function roleMessage(role: string): string | undefined {
  return Object.hasOwn(ROLE_MESSAGES, role) ? ROLE_MESSAGES[role] : undefined;
}

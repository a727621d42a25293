// Vault documents for tests in other folders: an empty vault as a freshly created one holds it.
export { freshVaultDocument } from '../document/vault-document';

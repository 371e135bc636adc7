// A TLS front for the backend server: terminates TLS with the given certificate on a loopback
// port and passes the bytes on to the plain server. Lets the test reach the server over https.
// Usage: node tls-front.mjs LISTEN_PORT TARGET_PORT KEY_PEM CERT_PEM
import { readFileSync } from 'node:fs';
import net from 'node:net';
import tls from 'node:tls';

const [listenPort, targetPort, keyFile, certFile] = process.argv.slice(2);
const server = tls.createServer({ key: readFileSync(keyFile), cert: readFileSync(certFile) }, (client) => {
  const upstream = net.connect(Number(targetPort), '127.0.0.1');
  client.pipe(upstream).pipe(client);
  const close = () => { client.destroy(); upstream.destroy(); };
  client.on('error', close);
  upstream.on('error', close);
});
// A client that refuses the certificate ends the handshake; that is expected here.
server.on('tlsClientError', () => {});
server.listen(Number(listenPort), '127.0.0.1', () => console.log(`tls-front: listening on ${listenPort}`));
